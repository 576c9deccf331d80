#pragma once

#include <QSizeF>
#include <memory>

#include "mapview/marker_look.h"

namespace quillmere {

// The marker views the map capture screen hands its geometry editor, in the map question's
// colours of the moment they are made.
class CaptureMapMarkers {
public:
    static constexpr QSizeF kFirstPointHitBox{38.0, 38.0};
    static constexpr double kPointSide = 24.0;
    static constexpr double kFirstPointSide = 32.0;
    static constexpr double kMidpointSide = 24.0;

    // A 24 × 24 box of the point colour at alpha 127, white border 4, corner radius 2.
    static std::shared_ptr<const tarnwell::mapview::MarkerLook> pointMarker();
    // A 32 × 32 box of the first-point colour, white border 5, corner radius 2, centred in its
    // 38 × 38 hit box.
    static std::shared_ptr<const tarnwell::mapview::MarkerLook> firstPointMarker();
    // A 24 × 24 white circle at 70 % opacity centred in the marker; none (an empty view) in point
    // modes.
    static std::shared_ptr<const tarnwell::mapview::MarkerLook> midpointMarker(bool pointMode);
};

}  // namespace quillmere
