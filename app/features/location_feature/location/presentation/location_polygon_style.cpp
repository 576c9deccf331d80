/*
 * Works out two sets of values for a polygon: those it is drawn with, and those its record keeps
 * until highlightOf turns them into the tapped look. A change to one set has to be weighed against
 * the other, since highlightOf takes the rings from the drawn polygon but its fill, width and
 * pattern from the record.
 */
#include "features/location_feature/location/presentation/location_polygon_style.h"

#include "features/location_feature/location/presentation/location_outline.h"
#include "features/location_feature/location/presentation/style_helper.h"

namespace tarnwell {

namespace {

int fillAlphaOf(const std::optional<double>& opacity) {
    // An opacity of exactly 1 is still used and gives 255, while 1.5 falls back to 102 instead of
    // being held at full opacity.
    if (!opacity || *opacity > 1.0) {
        return LocationPolygonStyle::kDefaultFillAlpha;
    }
    // Cut toward zero; a negative opacity (or one that is no number) gives no alpha at all.
    const double alpha = *opacity * 255.0;
    // An opacity of 0.5 gives 127.5, cut to 127.
    return alpha > 0.0 ? int(alpha) : 0;
}

}  // namespace

LocationPolygonStyle LocationPolygonStyle::of(const RendererResolution& resolution,
                                              const std::optional<QString>& typeDefaultColour) {
    LocationPolygonStyle style;
    const IExternalRendererLookup::Renderer& renderer = resolution.renderer;
    if (!renderer) {
        style.borderColor = StyleHelper::colorFromHex(typeDefaultColour);
        style.recordColor = style.borderColor;
        // Set on the copy, so the border keeps its own alpha; the result is 102, equal to
        // kDefaultFillAlpha.
        style.recordColor.setAlpha(qRound(0.4 * 255));
        return style;
    }
    if (renderer->colour) {
        QColor fill = StyleHelper::colorFromHex(renderer->colour);
        fill.setAlpha(fillAlphaOf(renderer->opacity));
        style.fill = fill;
        style.recordColor = fill;
    } else {
        // A valid, fully transparent colour; a default-constructed QColor would be invalid, and
        // highlightOf sets its fill from this in either case.
        style.recordColor = QColor(0, 0, 0, 0);
    }
    style.borderColor = StyleHelper::colorFromHex(renderer->outlineColour ? renderer->outlineColour
                                                                          : typeDefaultColour);
    style.recordWidth = location_outline::widthOf(*renderer);
    style.borderWidth = style.recordWidth == 0.0 ? 2.0 : style.recordWidth;
    style.pattern = location_outline::patternOf(*renderer);
    return style;
}

mapview::Polygon LocationPolygonStyle::highlightOf(const LocationMapPolygon& polygon) {
    return {.outer = polygon.polygon.outer,
            .holes = polygon.polygon.holes,
            .fill = polygon.color,
            .borderWidth = location_outline::highlightWidthOf(polygon.width),
            .borderColor = polygon.borderColor,
            .borderPattern =
                polygon.isDotted ? mapview::StrokePattern::Dotted : mapview::StrokePattern::Solid};
}

}  // namespace tarnwell
