/*
 * Draws a map item on a small map with separate layers for pins, polygon outlines and lines. The
 * constructor creates the layers but leaves them empty; setItem converts the item's geometry to
 * the map library's types and fills them. Neither moves the camera to the geometry, so the owner
 * does that through the map's controller.
 */
#include "quillmere/src/element_widgets/map_question/map_question_preview.h"

#include "mapview/marker_layer.h"
#include "mapview/polygon_layer.h"
#include "mapview/polyline_layer.h"
#include "quillmere/src/global/svg_icon.h"

namespace quillmere {

namespace mv = tarnwell::mapview;

namespace {

mv::MapOptions previewMapOptions() {
    mv::MapOptions options;
    options.minZoom = MapQuestionPreview::kMinZoom;
    options.maxZoom = MapQuestionPreview::kMaxZoom;
    options.initialZoom = MapQuestionPreview::kMinZoom;
    options.interactive = false;
    return options;
}

std::vector<mv::LatLng> previewVertices(const MapItem::Line& line) {
    std::vector<mv::LatLng> vertices;
    vertices.reserve(line.size());
    for (const LatLng& position : line) {
        vertices.push_back({position.latitude, position.longitude});
    }
    return vertices;
}

}  // namespace

// The item is stored here, yet nothing is drawn from it until setItem is called, since the outline
// colour arrives only there.
MapQuestionPreview::MapQuestionPreview(const MapSettings& settings,
                                       std::shared_ptr<const EngineTheme> theme, MapItem item,
                                       double pinSide, QWidget* parent)
    : EngineMapBox(settings, std::move(theme), previewMapOptions(), kBoxPadding, parent),
      item_(std::move(item)),
      pinSide_(pinSide),
      pins_(addLayer(std::make_unique<mv::MarkerLayer>())),
      polygons_(addLayer(std::make_unique<mv::PolygonLayer>())),
      lines_(addLayer(std::make_unique<mv::PolylineLayer>())) {
    setObjectName(QStringLiteral("mapQuestionPreview"));
}

void MapQuestionPreview::setItem(MapItem item, QColor outlineColor) {
    item_ = std::move(item);
    // One look serves all the pins, as they differ in position alone.
    const auto look =
        mv::MarkerLook::svg(SvgIcon(QStringLiteral("pin_marker"), pinSide_).resourcePath());
    std::vector<mv::Marker> markers;
    for (const LatLng& point : item_.points()) {
        mv::Marker marker;
        marker.position = {point.latitude, point.longitude};
        marker.size = QSizeF(pinSide_, pinSide_);
        // The middle of the square lies on the point, so at side 64 the pin reaches 32 to each
        // side of it.
        marker.anchor = mv::MarkerAnchor::Center;
        marker.look = look;
        markers.push_back(std::move(marker));
    }
    // Each layer is given a complete new list, even an empty one, so shapes of the item shown
    // before do not stay behind.
    pins_->setMarkers(std::move(markers));
    std::vector<mv::Polygon> outlines;
    for (const MapItem::Line& ring : item_.polygons()) {
        mv::Polygon polygon;
        polygon.outer = previewVertices(ring);
        polygon.borderWidth = kStrokeWidth;
        polygon.borderColor = outlineColor;
        outlines.push_back(std::move(polygon));
    }
    polygons_->setPolygons(std::move(outlines));
    std::vector<mv::Polyline> strokes;
    for (const MapItem::Line& line : item_.lines()) {
        mv::Polyline polyline;
        polyline.points = previewVertices(line);
        polyline.style.width = kStrokeWidth;
        polyline.style.color = outlineColor;
        strokes.push_back(std::move(polyline));
    }
    lines_->setPolylines(std::move(strokes));
}

}  // namespace quillmere
