#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "features/location_feature/location/presentation/location_map_shapes.h"
#include "features/location_feature/location/presentation/renderer_resolution.h"
#include "mapview/polygon.h"

namespace tarnwell {

// How a polygon location's polygons look, from the symbol that styles it or from its type's
// default colour.
struct LocationPolygonStyle {
    // The alpha of a symbol's fill without a usable opacity, of 255.
    static constexpr int kDefaultFillAlpha = 102;

    // None: the polygon is not filled.
    std::optional<QColor> fill;
    QColor borderColor;
    // As drawn.
    double borderWidth = 2.0;
    mapview::StrokePattern pattern = mapview::StrokePattern::Solid;
    // What the polygon's record keeps for its highlight: its fill and outline width.
    QColor recordColor;
    double recordWidth = 2.0;

    // A symbol's colour as the fill, its own alpha replaced by the opacity (102 when the symbol
    // gives none or one above 1, else opacity × 255 cut to an integer, held at 0 for a negative
    // opacity); without a colour no fill, and a transparent record colour. The border in the
    // outline colour, else the type's default colour; the outline width (1 without one) drawn
    // as it is except that 0 draws 2, the record keeping 0; solid only for "Solid" exactly.
    // Without a symbol: no fill, border in the type's default colour, border 2, solid, and the
    // record's fill that colour at opacity 0.4.
    static LocationPolygonStyle of(const RendererResolution& resolution,
                                   const std::optional<QString>& typeDefaultColour);

    // The highlight of a drawn polygon: its rings and pattern, filled with its record's colour,
    // its record's border colour 1.5 times the record's width (a width of 0 counting as 2).
    static mapview::Polygon highlightOf(const LocationMapPolygon& polygon);
};

}  // namespace tarnwell
