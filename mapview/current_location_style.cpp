/*
 * Builds the two ready-made styles from colours alone, leaving every size at its default.
 */
#include "mapview/current_location_style.h"

namespace tarnwell::mapview {

CurrentLocationStyle CurrentLocationStyle::withAccuracy(QColor color) {
    QColor accuracy = color;
    accuracy.setAlpha(kAccuracyAlpha);
    return {.markerColor = color, .headingColor = color, .accuracyColor = accuracy};
}

CurrentLocationStyle CurrentLocationStyle::withoutAccuracy(QColor markerColor,
                                                           QColor headingColor) {
    // accuracyColor stays empty, which the layer's paint() reads as no circle.
    return {.markerColor = markerColor, .headingColor = headingColor};
}

}  // namespace tarnwell::mapview
