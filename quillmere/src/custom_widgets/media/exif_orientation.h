#pragma once

#include "quillmere/src/core/i_camera_service.h"

namespace quillmere {

// How the device is held.
enum class DeviceOrientation { portraitUp, landscapeLeft, portraitDown, landscapeRight };

// The EXIF orientation of a picture the camera took with the device held so: 1, 3, 6 or 8, from
// the camera's sensor orientation, mirrored for a front lens.
int exifOrientation(DeviceOrientation orientation, const CameraInfo& camera);

}  // namespace quillmere
