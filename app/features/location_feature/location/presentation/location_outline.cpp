/*
 * Turns a symbol's outline fields, or a width recorded from them, into stroke values.
 */
#include "features/location_feature/location/presentation/location_outline.h"

namespace tarnwell::location_outline {

double widthOf(const LocationExternalRendererModel& renderer) {
    return renderer.outlineWidth ? double(*renderer.outlineWidth) : 1.0;
}

mapview::StrokePattern patternOf(const LocationExternalRendererModel& renderer) {
    return renderer.outlineStyle == QStringLiteral("Solid") ? mapview::StrokePattern::Solid
                                                            : mapview::StrokePattern::Dotted;
}

// A recorded 3 gives 4.5, and a recorded 0 gives 3, the same as a recorded 2, so a highlight of a
// zero-width outline still has a border.
double highlightWidthOf(double recordWidth) {
    return (recordWidth == 0.0 ? 2.0 : recordWidth) * 1.5;
}

}  // namespace tarnwell::location_outline
