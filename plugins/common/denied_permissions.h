#pragma once

#include <string>

namespace tarnwell::plugins {

// A desktop grants every permission. For tests, TARNWELL_PERMISSIONS_DENIED (names joined by
// commas: "camera", "microphone", "location", "locationWhenInUse", "photos", "photosAddOnly")
// denies some; the plug-ins that need a permission honour the same list. Read at each call.
bool isPermissionDenied(const std::string& permission);

}  // namespace tarnwell::plugins
