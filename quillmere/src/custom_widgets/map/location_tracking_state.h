#pragma once

namespace quillmere {

// Whether the track recorder is recording a run now.
enum class LocationTrackingState { running, paused };

}  // namespace quillmere
