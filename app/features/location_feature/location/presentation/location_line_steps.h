#pragma once

#include <QCoroTask>
#include <QSet>
#include <memory>
#include <vector>

#include "features/location_feature/location/presentation/location_map_shapes.h"
#include "features/location_feature/location/presentation/renderer_resolution.h"
#include "mapview/polyline_layer.h"

namespace tarnwell {

class MapLocationModel;
struct LocationTypeModel;

namespace location_line_steps {

// The points of each line of the location's geometry: segment after segment, the start and end
// of each, so a line string gives one two-point line per segment. Throws for geometry that is
// missing, not a JSON object or not readable as a line.
std::vector<std::vector<mapview::LatLng>> linePointsOf(const MapLocationModel& location);

// The lines of a location in the style that its symbol, or else its type (null: none), gives.
std::vector<LocationMapLine> linesOf(const MapLocationModel& location,
                                     const RendererResolution& resolution,
                                     const LocationTypeModel* locationType);

}  // namespace location_line_steps

// How the line layer fills its two canvas layers.
struct LocationLineTraits {
    using Shape = LocationMapLine;
    using Canvas = mapview::PolylineLayer;

    // The location's lines, once its symbol is known.
    static QCoro::Task<std::vector<Shape>> step(
        std::shared_ptr<const MapLocationModel> location,
        std::shared_ptr<const LocationTypeModel> locationType,
        std::shared_ptr<BatchRendererResolutions> resolutions);
    static void draw(Canvas& canvas, const std::vector<std::vector<Shape>>& shapes);
    static void highlight(Canvas& canvas, const std::vector<std::vector<Shape>>& shapes,
                          const QSet<std::int64_t>& tappedIds);
};

}  // namespace tarnwell
