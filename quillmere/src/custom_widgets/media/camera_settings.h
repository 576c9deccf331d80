#pragma once

#include "quillmere/src/core/i_camera_service.h"
#include "quillmere/src/custom_widgets/media/camera_zoom.h"

namespace quillmere {

// What every new camera screen of the process starts with: the flash the user chose last and
// the zoom.
class CameraSettings {
public:
    static CameraSettings& instance();
    // The settings, cameraSwitched and the pending-save lists as at the start of the process.
    static void resetForTests();

    CameraFlashMode flashMode = CameraFlashMode::off;
    CameraZoom cameraZoom = CameraZoom::normal;
};

// The position of the shutter panel's camera-switch button, kept across the camera screens of
// the process; off at the start.
bool& cameraSwitched();

}  // namespace quillmere
