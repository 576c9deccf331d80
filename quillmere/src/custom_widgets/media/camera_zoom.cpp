/*
 * Maps each zoom to its text and camera level; a value other than telephoto gets the normal ones.
 */
#include "quillmere/src/custom_widgets/media/camera_zoom.h"

namespace quillmere {

QString cameraZoomText(CameraZoom zoom) {
    return zoom == CameraZoom::telephoto ? QStringLiteral("CameraZoom.telephoto")
                                         : QStringLiteral("CameraZoom.normal");
}

double cameraZoomLevel(CameraZoom zoom) {
    return zoom == CameraZoom::telephoto ? 2.0 : 1.0;
}

}  // namespace quillmere
