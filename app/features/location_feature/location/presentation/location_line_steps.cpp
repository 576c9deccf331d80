/*
 * Turns line locations into polylines and hands them to the canvas. A step passes linesOf() on to
 * be run with the location's symbol; linesOf() reads the points from the geometry and pairs them
 * with one style. Drawing and highlighting later work on the same kept records: draw() takes each
 * stored polyline as it is, while highlight() has a new one made from the record.
 */
#include "features/location_feature/location/presentation/location_line_steps.h"

#include "core/domain/models/map_geometry/map_line.h"
#include "features/location_feature/location/domain/models/map_location_model.h"
#include "features/location_feature/location/presentation/location_geometry_text.h"
#include "features/location_feature/location/presentation/location_line_style.h"
#include "features/location_feature/location/presentation/location_twin_layer.h"

namespace tarnwell {

namespace location_line_steps {

std::vector<std::vector<mapview::LatLng>> linePointsOf(const MapLocationModel& location) {
    const MapLine line = MapLine::fromJson(locationGeometryObject(location));
    std::vector<std::vector<mapview::LatLng>> lines;
    lines.reserve(line.lines().size());
    for (const auto& segments : line.lines()) {
        std::vector<mapview::LatLng> points;
        // Each segment adds its start and its end. Where one segment ends at the start of the
        // next, that point stands in the list twice: A-B and B-C give A, B, B, C.
        points.reserve(segments.size() * 2);
        for (const MapLineSegment& segment : segments) {
            for (const MapPoint& point : segment.points()) {
                points.push_back({point.latitude(), point.longitude()});
            }
        }
        lines.push_back(std::move(points));
    }
    return lines;
}

std::vector<LocationMapLine> linesOf(const MapLocationModel& location,
                                     const RendererResolution& resolution,
                                     const LocationTypeModel* locationType) {
    const std::optional<QString> defaultColour =
        locationType ? std::optional(locationType->defaultColour) : std::nullopt;
    // The style depends on the symbol and the type alone, so it is worked out once and shared by
    // all lines of the location.
    const LocationLineStyle style = LocationLineStyle::of(resolution, defaultColour);
    std::vector<LocationMapLine> lines;
    for (auto& points : linePointsOf(location)) {
        // The record's width is the one kept for the highlight, not the drawn border: a symbol
        // with outline width 0 draws no border but records 2, which leaves its highlight something
        // to show.
        lines.push_back({.polyline = {.points = std::move(points), .style = style.strokeStyle()},
                         .id = location.id,
                         .color = style.color,
                         .width = style.recordWidth,
                         .isDotted = style.pattern == mapview::StrokePattern::Dotted});
    }
    return lines;
}

}  // namespace location_line_steps

QCoro::Task<std::vector<LocationMapLine>> LocationLineTraits::step(
    std::shared_ptr<const MapLocationModel> location,
    std::shared_ptr<const LocationTypeModel> locationType,
    std::shared_ptr<BatchRendererResolutions> resolutions) {
    // linesOf() throws for geometry it cannot read. If that exception leaves the step,
    // runLocationBatch() drops the whole batch, not just this location.
    return locationShapes<LocationMapLine>(std::move(location), std::move(locationType),
                                           std::move(resolutions), &location_line_steps::linesOf);
}

void LocationLineTraits::draw(Canvas& canvas, const std::vector<std::vector<Shape>>& shapes) {
    canvas.setPolylines(drawnShapesOf<mapview::Polyline>(
        shapes, [](const LocationMapLine& line) { return line.polyline; }));
}

void LocationLineTraits::highlight(Canvas& canvas, const std::vector<std::vector<Shape>>& shapes,
                                   const QSet<std::int64_t>& tappedIds) {
    canvas.setPolylines(
        drawnShapesOf<mapview::Polyline>(shapes, &LocationLineStyle::highlightOf, &tappedIds));
}

}  // namespace tarnwell
