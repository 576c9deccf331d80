#pragma once

#include "mapview/map_camera.h"

namespace tarnwell::mapview {

// The cameras between two: the centre travels straight in projected space, zoom and rotation
// change evenly. The size is the latest one given.
class CameraTween {
public:
    CameraTween(const MapCamera& from, const MapCamera& to) : from_(from), to_(to) {}

    // At progress 0 the start, at 1 exactly the target; between, an eased progress.
    MapCamera at(double progress, QSizeF size) const;
    const MapCamera& target() const { return to_; }

private:
    MapCamera from_;
    MapCamera to_;
};

}  // namespace tarnwell::mapview
