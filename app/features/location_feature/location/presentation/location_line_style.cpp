/*
 * Works out the colours, widths and pattern of a location's lines from its resolved symbol or its
 * type's default colour. The result serves twice: strokeStyle() gives the look drawn at once, and
 * the record width and colour stored with the line feed highlightOf() when the location is tapped.
 */
#include "features/location_feature/location/presentation/location_line_style.h"

#include "features/location_feature/location/presentation/location_outline.h"
#include "features/location_feature/location/presentation/style_helper.h"

namespace tarnwell {

LocationLineStyle LocationLineStyle::of(const RendererResolution& resolution,
                                        const std::optional<QString>& typeDefaultColour) {
    LocationLineStyle style;
    const IExternalRendererLookup::Renderer& renderer = resolution.renderer;
    // Without a symbol the width and pattern stay at the struct's initial values; only the colours
    // are set.
    if (!renderer) {
        style.color = StyleHelper::colorFromHex(typeDefaultColour);
        style.borderColor = style.color;
        return style;
    }
    style.color = StyleHelper::colorFromHex(renderer->colour);
    std::optional<QString> borderText = renderer->outlineColour;
    // The type's colour stands in only for a symbol matched by its id; otherwise the text stays
    // empty and colorFromHex() supplies its fallback.
    if (!borderText && resolution.match == RendererMatch::bySymbol) {
        borderText = typeDefaultColour;
    }
    style.borderColor = StyleHelper::colorFromHex(borderText);
    style.borderWidth = location_outline::widthOf(*renderer);
    style.pattern = location_outline::patternOf(*renderer);
    // Only an exact 0 is replaced: 0 is recorded as 2, while 0.5 stays 0.5.
    style.recordWidth = style.borderWidth == 0.0 ? 2.0 : style.borderWidth;
    return style;
}

mapview::StrokeStyle LocationLineStyle::strokeStyle() const {
    return {.width = 1.0,
            .color = color,
            .borderWidth = borderWidth,
            .borderColor = borderColor,
            .pattern = pattern};
}

mapview::Polyline LocationLineStyle::highlightOf(const LocationMapLine& line) {
    // Built from the record, not from the drawn style, so a symbol's own border colour is not used
    // here. A recorded width of 4 gives a border of 6.
    return {.points = line.polyline.points,
            .style = {.width = 1.0,
                      .color = line.color,
                      .borderWidth = location_outline::highlightWidthOf(line.width),
                      .borderColor = line.color,
                      .pattern = line.isDotted ? mapview::StrokePattern::Dotted
                                               : mapview::StrokePattern::Solid}};
}

}  // namespace tarnwell
