#include "state_holder_base.h"

// The holder's signal lives in this library, so that every state holder shares one meta-object.
