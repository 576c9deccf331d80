#pragma once

#include <QPointF>
#include <optional>

#include "mapview/lat_lng.h"

namespace tarnwell::mapview {

// Points of a map view and the positions under them, at the camera of the moment. Editors that
// turn screen distances into map distances read it without holding the view.
class IMapProjection {
public:
    virtual ~IMapProjection() = default;

    // The position under a point of the view (origin at its top-left corner); none while there
    // is no camera to ask (the view gone, or without a size).
    virtual std::optional<LatLng> positionFor(QPointF screenPoint) const = 0;
};

}  // namespace tarnwell::mapview
