#pragma once

#include "quillmere/src/global/system_text_scale.h"

namespace tarnwell {

// One factor for the application's and the forms engine's text styles.
using quillmere::SystemTextScale;

}  // namespace tarnwell
