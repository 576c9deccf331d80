#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "features/location_feature/location/presentation/font_awesome_icon.h"
#include "features/location_feature/location/presentation/location_marker_view.h"
#include "mapview/lat_lng.h"
#include "mapview/polygon.h"
#include "mapview/polyline.h"

namespace tarnwell {

// The shapes the location layers draw, each with what its selected look or highlight needs.

// One marker of a point location; a multipoint has one per position, all with its id.
struct MapLocationMarker {
    std::int64_t id = 0;
    // Logical pixels.
    double height = 0;
    double width = 0;
    // Clockwise, in radians.
    double angle = 0;
    // The normal look.
    std::shared_ptr<const LocationMarkerView> child;
    mapview::LatLng point;
    // For the selected look.
    std::optional<FontAwesomeIcon> icon;
    std::optional<QColor> color;
    std::optional<QString> imageData;
};

// One polyline of a line location.
struct LocationMapLine {
    mapview::Polyline polyline;
    std::int64_t id = 0;
    QColor color;
    // The outline width, 2 in place of 0: the highlight's border is 1.5 times it.
    double width = 0;
    bool isDotted = false;
};

// One polygon, with its holes, of a polygon location.
struct LocationMapPolygon {
    mapview::Polygon polygon;
    std::int64_t id = 0;
    // The highlight's fill, which the drawn polygon may not have.
    QColor color;
    bool isDotted = false;
    // The outline width as the symbol gives it, 0 included.
    double width = 0;
    QColor borderColor;
};

}  // namespace tarnwell
