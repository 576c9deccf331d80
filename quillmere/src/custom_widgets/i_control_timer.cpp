#include "quillmere/src/custom_widgets/i_control_timer.h"

// The interface has no code of its own; its meta-object is compiled here.
