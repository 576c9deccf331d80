/*
 * Holds the camera choices in function-local statics, created on first use and shared until exit.
 */
#include "quillmere/src/custom_widgets/media/camera_settings.h"

#include "quillmere/src/custom_widgets/media/pending_save_list.h"

namespace quillmere {

CameraSettings& CameraSettings::instance() {
    static CameraSettings settings;
    return settings;
}

void CameraSettings::resetForTests() {
    // Assigns in place, so references already handed out stay valid.
    instance() = CameraSettings();
    cameraSwitched() = false;
    savePhotoFeatures().clear();
    saveVideoFeatures().clear();
}

bool& cameraSwitched() {
    static bool switched = false;
    return switched;
}

}  // namespace quillmere
