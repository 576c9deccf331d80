#include "quillmere/src/core/i_position_stream.h"
