#pragma once

#include <QMarginsF>
#include <optional>

#include "mapview/lat_lng_bounds.h"
#include "mapview/map_camera.h"

namespace tarnwell::mapview {

// Fitting a camera to a box: the largest zoom, within the limits and not rounded to whole
// levels, at which the box, turned by the camera's rotation, fits the view less its padding; the
// box's centre lands in the middle of the padded area.
struct CameraFit {
    static constexpr double kDefaultMaxZoom = 30.0;

    LatLngBounds bounds;
    QMarginsF padding;
    double minZoom = 0.0;
    double maxZoom = kDefaultMaxZoom;

    // The fitted camera, keeping rotation and size. A box of no size lands at maxZoom; a padded
    // area with no room at minZoom. A camera without a size comes back unchanged. Note: a fit
    // with a non-finite number gives nothing (and says so in the developer log).
    std::optional<MapCamera> fit(const MapCamera& camera) const;
};

}  // namespace tarnwell::mapview
