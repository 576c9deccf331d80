#pragma once

#include <QColor>
#include <algorithm>
#include <optional>

#include "mapview/lat_lng.h"

namespace tarnwell::mapview {

// How a map view starts and which gestures move it.
struct MapOptions {
    // Zoom limits when none is given.
    static constexpr double kLowestZoom = 0.0;
    static constexpr double kHighestZoom = 30.0;

    LatLng initialCenter;
    double initialZoom = 0.0;
    double initialRotation = 0.0;
    std::optional<double> minZoom;
    std::optional<double> maxZoom;
    QColor backgroundColor = QColor(0xE0, 0xE0, 0xE0);
    // Off: no gesture moves the map; taps, secondary taps and long presses still arrive.
    bool interactive = true;
    // Zoom levels per pixel of wheel travel (a notch counts as 100 px).
    double scrollWheelVelocity = 0.005;
    // Two fingers: the first of these to be passed decides what the gesture does.
    double rotationThreshold = 20.0;
    double pinchZoomThreshold = 0.5;
    double pinchMoveThreshold = 40.0;

    double lowestZoom() const { return minZoom.value_or(kLowestZoom); }
    double highestZoom() const { return maxZoom.value_or(kHighestZoom); }
    double clampedZoom(double zoom) const {
        return std::clamp(zoom, lowestZoom(), std::max(lowestZoom(), highestZoom()));
    }
};

}  // namespace tarnwell::mapview
