/*
 * Finds the records under a tap by testing each one's parsed geometry against the tap box. Records
 * lacking an extent drop out first; the rest are parsed on every call and tested by the rule for
 * their shape. Failures count as misses and are remembered in a set that lasts as long as the
 * object, so repeated taps with the same instance do not repeat the warning.
 */
#include "features/job_location/presentation/utils/job_location_tap_test.h"

#include <QDebug>
#include <exception>

#include "core/domain/models/map_geometry/map_line.h"
#include "core/domain/models/map_geometry/map_point.h"
#include "core/domain/models/map_geometry/map_polygon.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

TappableLocations JobLocationTapTest::hits(const TappableLocations& locations,
                                           const GeometryExtent& box) {
    TappableLocations hit;
    for (const TappableLocation& location : locations) {
        // The extent test comes first, so a null record or one without bounds is neither parsed
        // nor reported.
        if (extentOf(location) && isHit(location, box)) {
            hit.push_back(location);
        }
    }
    return hit;
}

bool JobLocationTapTest::isHit(const TappableLocation& location, const GeometryExtent& box) {
    const std::optional<QString> text = geometryOf(location);
    if (!text) {
        reportUnreadable(location, "it has no geometry");
        return false;
    }
    std::shared_ptr<const MapGeometry> shape;
    try {
        shape = MapGeometry::fromGeometry(ApiGeometry::fromJson(json::parse(*text)));
    } catch (const std::exception& error) {
        reportUnreadable(location, error.what());
        return false;
    }
    const MapPoint centre = MapPoint::centreOf(box);
    if (const auto* polygon = dynamic_cast<const MapPolygon*>(shape.get())) {
        return polygon->isPointInside(centre);
    }
    if (const auto* line = dynamic_cast<const MapLine*>(shape.get())) {
        // The tolerance is the box's latitude span: a box from 10.0 to 10.2 passes 0.2.
        return line->isPointNear(centre, box.maxLat - box.minLat);
    }
    return shape->isIntersect(box);
}

void JobLocationTapTest::reportUnreadable(const TappableLocation& location, const char* reason) {
    if (reported_.emplace(location.index(), idOf(location)).second) {
        qWarning().nospace() << "The tap test skips location " << idOf(location)
                             << ": its geometry cannot be read (" << reason << ")";
    }
}

}  // namespace tarnwell
