#pragma once

#include "quillmere/src/font/text_style.h"

namespace tarnwell {

// The application's views and the forms engine's share one text style.
using quillmere::TextStyle;

}  // namespace tarnwell
