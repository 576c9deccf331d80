#pragma once

#include "mapview/i_map_projection.h"
#include "mapview/map_camera.h"

namespace tarnwell::mapview {

// The projection of one camera that never moves: what a model sees of a map without a widget.
class FixedCameraProjection final : public IMapProjection {
public:
    explicit FixedCameraProjection(MapCamera camera) : camera_(camera) {}

    const MapCamera& camera() const { return camera_; }
    void setCamera(const MapCamera& camera) { camera_ = camera; }

    // None when the camera has no size.
    std::optional<LatLng> positionFor(QPointF screenPoint) const override;

private:
    MapCamera camera_;
};

}  // namespace tarnwell::mapview
