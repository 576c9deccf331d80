#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "features/location_feature/location/presentation/location_map_shapes.h"
#include "features/location_feature/location/presentation/renderer_resolution.h"
#include "mapview/polyline.h"

namespace tarnwell {

// How a line location's polylines look, from the symbol that styles it or from its type's
// default colour. Every polyline is 1 wide with its border on either side.
struct LocationLineStyle {
    QColor color;
    QColor borderColor;
    double borderWidth = 2.0;
    mapview::StrokePattern pattern = mapview::StrokePattern::Solid;
    // What the line's record keeps for its highlight.
    double recordWidth = 2.0;

    // A symbol's colour (blue without one) and outline: its outline colour, or without one the
    // type's default colour for a symbol found by the location's symbol id and blue for one
    // found by the renderer alone; its outline width, 1 without one, used as it is (0 draws no
    // border, and the record keeps 2); solid only for the outline style "Solid" exactly.
    // Without a symbol, line and border in the type's default colour, border 2, solid.
    static LocationLineStyle of(const RendererResolution& resolution,
                                const std::optional<QString>& typeDefaultColour);

    mapview::StrokeStyle strokeStyle() const;
    // The highlight of a drawn line: its points and pattern, line and border in its colour, the
    // border 1.5 times its record's width (a width of 0 counting as 2).
    static mapview::Polyline highlightOf(const LocationMapLine& line);
};

}  // namespace tarnwell
