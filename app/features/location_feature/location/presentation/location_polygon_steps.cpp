/*
 * Turns a polygon location into styled map polygons and puts them on a canvas. In a batch, step
 * waits for the location's symbol inside locationShapes, which then calls polygonsOf to read the
 * rings, give each polygon the same style and wrap it in a record. On the canvas, draw shows the
 * polygons of these records as they are, while highlight builds new ones from the record's own
 * colour, width and border, so a record must carry both.
 */
#include "features/location_feature/location/presentation/location_polygon_steps.h"

#include "core/domain/models/map_geometry/map_polygon.h"
#include "features/location_feature/location/domain/models/map_location_model.h"
#include "features/location_feature/location/presentation/location_geometry_text.h"
#include "features/location_feature/location/presentation/location_polygon_style.h"
#include "features/location_feature/location/presentation/location_twin_layer.h"

namespace tarnwell {

namespace location_polygon_steps {

namespace {

std::vector<mapview::LatLng> pointsOfRing(const MapPolygonRing::Ring& ring) {
    std::vector<mapview::LatLng> points;
    points.reserve(ring.size());
    for (const MapPosition& position : ring) {
        points.push_back({position.latitude, position.longitude});
    }
    return points;
}

}  // namespace

std::vector<mapview::Polygon> polygonRingsOf(const MapLocationModel& location) {
    // A geometry that holds no polygons gives an empty list, so its location has nothing to draw
    // or to highlight.
    const MapPolygon geometry = MapPolygon::fromJson(locationGeometryObject(location));
    std::vector<mapview::Polygon> polygons;
    polygons.reserve(geometry.polygons().size());
    for (const MapPolygonRing& rings : geometry.polygons()) {
        mapview::Polygon polygon{.outer = pointsOfRing(rings.outer())};
        for (const auto& hole : rings.holes()) {
            polygon.holes.push_back(pointsOfRing(hole));
        }
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

std::vector<LocationMapPolygon> polygonsOf(const MapLocationModel& location,
                                           const RendererResolution& resolution,
                                           const LocationTypeModel* locationType) {
    const std::optional<QString> defaultColour =
        locationType ? std::optional(locationType->defaultColour) : std::nullopt;
    const LocationPolygonStyle style = LocationPolygonStyle::of(resolution, defaultColour);
    std::vector<LocationMapPolygon> polygons;
    // The loop keeps the returned vector alive and takes its elements by non-const reference, so
    // each polygon can be styled in place and then moved into its record without copying its
    // rings.
    for (auto& polygon : polygonRingsOf(location)) {
        polygon.fill = style.fill;
        polygon.borderWidth = style.borderWidth;
        polygon.borderColor = style.borderColor;
        polygon.borderPattern = style.pattern;
        // The record's colour and width can differ from the drawn ones. An outline width of 0 is
        // drawn as 2 but recorded as 0, and without a symbol the polygon has no fill while the
        // record still has a colour for the highlight.
        polygons.push_back({.polygon = std::move(polygon),
                            .id = location.id,
                            .color = style.recordColor,
                            .isDotted = style.pattern == mapview::StrokePattern::Dotted,
                            .width = style.recordWidth,
                            .borderColor = style.borderColor});
    }
    return polygons;
}

}  // namespace location_polygon_steps

QCoro::Task<std::vector<LocationMapPolygon>> LocationPolygonTraits::step(
    std::shared_ptr<const MapLocationModel> location,
    std::shared_ptr<const LocationTypeModel> locationType,
    std::shared_ptr<BatchRendererResolutions> resolutions) {
    // This is a plain function that returns the task of locationShapes. That coroutine takes the
    // pointers by value, so they stay valid while it is suspended.
    return locationShapes<LocationMapPolygon>(std::move(location), std::move(locationType),
                                              std::move(resolutions),
                                              &location_polygon_steps::polygonsOf);
}

void LocationPolygonTraits::draw(Canvas& canvas, const std::vector<std::vector<Shape>>& shapes) {
    canvas.setPolygons(drawnShapesOf<mapview::Polygon>(
        shapes, [](const LocationMapPolygon& polygon) { return polygon.polygon; }));
}

void LocationPolygonTraits::highlight(Canvas& canvas, const std::vector<std::vector<Shape>>& shapes,
                                      const QSet<std::int64_t>& tappedIds) {
    // The set's address is not null, so an empty set selects no shape and clears the list; a null
    // pointer would select every shape.
    canvas.setPolygons(
        drawnShapesOf<mapview::Polygon>(shapes, &LocationPolygonStyle::highlightOf, &tappedIds));
}

}  // namespace tarnwell
