#include "reachability.h"
