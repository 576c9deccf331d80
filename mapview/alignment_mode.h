#pragma once

namespace tarnwell::mapview {

// When the current-location marker moves the camera to the device's position: never, on the
// first position only, or on every position update.
enum class AlignmentMode { never, once, always };

}  // namespace tarnwell::mapview
