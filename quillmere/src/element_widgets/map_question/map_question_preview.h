#pragma once

#include <QColor>
#include <memory>

#include "quillmere/src/api/map_settings.h"
#include "quillmere/src/custom_widgets/map/engine_map_box.h"
#include "quillmere/src/models/map_item.h"

namespace tarnwell::mapview {
class MarkerLayer;
class PolygonLayer;
class PolylineLayer;
}  // namespace tarnwell::mapview

namespace quillmere {

struct EngineTheme;

// The map question's small map of its answer: over the engine's basemap a pin for each point,
// the polygons as outlines and the lines, width 4, in the outline colour; zoom 1 to 24 and no
// gesture but the tap. It lies 4 inside its box.
class MapQuestionPreview final : public EngineMapBox {
    Q_OBJECT

public:
    static constexpr double kMinZoom = 1;
    static constexpr double kMaxZoom = 24;
    static constexpr double kStrokeWidth = 4;
    static constexpr int kBoxPadding = 4;
    static constexpr double kPinSide = 64;
    static constexpr double kTabletPortraitPinSide = 72;

    MapQuestionPreview(const MapSettings& settings, std::shared_ptr<const EngineTheme> theme,
                       MapItem item, double pinSide, QWidget* parent = nullptr);

    void setItem(MapItem item, QColor outlineColor);
    const MapItem& item() const { return item_; }

    tarnwell::mapview::MarkerLayer* pins() const { return pins_; }
    tarnwell::mapview::PolygonLayer* polygons() const { return polygons_; }
    tarnwell::mapview::PolylineLayer* lines() const { return lines_; }

private:
    MapItem item_;
    double pinSide_;
    tarnwell::mapview::MarkerLayer* pins_;
    tarnwell::mapview::PolygonLayer* polygons_;
    tarnwell::mapview::PolylineLayer* lines_;
};

}  // namespace quillmere
