#pragma once

#include <QColor>
#include <optional>
#include <vector>

#include "mapview/lat_lng.h"
#include "mapview/stroke_style.h"

namespace tarnwell::mapview {

// An outer ring with holes, filled by the even-odd rule (a self-crossing ring, or a hole outside
// its ring, follows it too), and a border on every ring, holes included. Rings need not repeat
// their first position at the end.
struct Polygon {
    std::vector<LatLng> outer;
    std::vector<std::vector<LatLng>> holes;
    // None: no fill. Its alpha is the fill's opacity.
    std::optional<QColor> fill;
    double borderWidth = 1.0;
    QColor borderColor = QColor(0x21, 0x96, 0xF3);
    StrokePattern borderPattern = StrokePattern::Solid;

    // The border as a stroke of its own width, without a border of its own.
    StrokeStyle borderStyle() const {
        return {.width = borderWidth, .color = borderColor, .pattern = borderPattern};
    }
};

}  // namespace tarnwell::mapview
