#pragma once

#include "mapview/alignment_mode.h"

namespace tarnwell {

// The current-location marker's alignment mode, as the map canvas defines it.
using AlignmentMode = mapview::AlignmentMode;

}  // namespace tarnwell
