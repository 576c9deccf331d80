/*
 * Turns a tap into a latitude and longitude box by going to screen pixels, stepping out to four
 * corners there and converting each one back.
 */
#include "features/map/presentation/utils/map_tap_extent.h"

#include <algorithm>
#include <array>

namespace tarnwell {

GeometryExtent MapTapExtent::around(const mapview::MapCamera& camera, mapview::LatLng tapped,
                                    double reach) {
    const QPointF at = camera.screenPointFor(tapped);
    // The default reach of 30 gives a square 60 pixels wide.
    const std::array<mapview::LatLng, 4> corners{
        camera.positionFor(at + QPointF(reach, -reach)),
        camera.positionFor(at + QPointF(-reach, reach)),
        camera.positionFor(at + QPointF(reach, reach)),
        camera.positionFor(at + QPointF(-reach, -reach)),
    };
    // Starting from a real corner, not from zeros, keeps the box from stretching to latitude 0 and
    // longitude 0.
    GeometryExtent box{corners[0].latitude, corners[0].longitude, corners[0].latitude,
                       corners[0].longitude};
    for (const mapview::LatLng& corner : corners) {
        box.minLat = std::min(box.minLat, corner.latitude);
        box.maxLat = std::max(box.maxLat, corner.latitude);
        box.minLong = std::min(box.minLong, corner.longitude);
        box.maxLong = std::max(box.maxLong, corner.longitude);
    }
    return box;
}

}  // namespace tarnwell
