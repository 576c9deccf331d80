#pragma once

#include <QString>

namespace quillmere {

// The zoom a camera screen asks of its camera.
enum class CameraZoom { normal, telephoto };

// "CameraZoom.normal", "CameraZoom.telephoto".
QString cameraZoomText(CameraZoom zoom);
// The zoom level given to the camera: 1.0 or 2.0.
double cameraZoomLevel(CameraZoom zoom);

}  // namespace quillmere
