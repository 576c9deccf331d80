/*
 * Answers position queries from a stored camera, asking it only when it has a size.
 */
#include "mapview/fixed_camera_projection.h"

namespace tarnwell::mapview {

std::optional<LatLng> FixedCameraProjection::positionFor(QPointF screenPoint) const {
    if (!camera_.hasSize()) {
        return std::nullopt;
    }
    return camera_.positionFor(screenPoint);
}

}  // namespace tarnwell::mapview
