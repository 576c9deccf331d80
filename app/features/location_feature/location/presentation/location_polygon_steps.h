#pragma once

#include <QCoroTask>
#include <QSet>
#include <memory>
#include <vector>

#include "features/location_feature/location/presentation/location_map_shapes.h"
#include "features/location_feature/location/presentation/renderer_resolution.h"
#include "mapview/polygon_layer.h"

namespace tarnwell {

class MapLocationModel;
struct LocationTypeModel;

namespace location_polygon_steps {

// One polygon per member of the location's geometry, with its holes, each position's latitude
// its second element and longitude its first. Throws for geometry that is missing, not a JSON
// object or not readable as a polygon.
std::vector<mapview::Polygon> polygonRingsOf(const MapLocationModel& location);

// The polygons of a location in the style that its symbol, or else its type (null: none),
// gives.
std::vector<LocationMapPolygon> polygonsOf(const MapLocationModel& location,
                                           const RendererResolution& resolution,
                                           const LocationTypeModel* locationType);

}  // namespace location_polygon_steps

// How the polygon layer fills its two canvas layers.
struct LocationPolygonTraits {
    using Shape = LocationMapPolygon;
    using Canvas = mapview::PolygonLayer;

    // The location's polygons, once its symbol is known.
    static QCoro::Task<std::vector<Shape>> step(
        std::shared_ptr<const MapLocationModel> location,
        std::shared_ptr<const LocationTypeModel> locationType,
        std::shared_ptr<BatchRendererResolutions> resolutions);
    static void draw(Canvas& canvas, const std::vector<std::vector<Shape>>& shapes);
    static void highlight(Canvas& canvas, const std::vector<std::vector<Shape>>& shapes,
                          const QSet<std::int64_t>& tappedIds);
};

}  // namespace tarnwell
