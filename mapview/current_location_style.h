#pragma once

#include <QColor>
#include <optional>

namespace tarnwell::mapview {

// How the device's position is drawn, in logical pixels: a white disc with a dot of the marker
// colour inset in it, an optional accuracy circle and, when a heading is known, a wedge that
// fades outwards.
struct CurrentLocationStyle {
    static constexpr int kAccuracyAlpha = 51;

    QColor markerColor;
    QColor headingColor;
    // None: no accuracy circle.
    std::optional<QColor> accuracyColor;
    double markerSize = 40.0;
    double markerInset = 6.0;
    double headingRadius = 60.0;
    double headingSweep = 60.0;

    // All in one colour, with the accuracy circle at alpha 51.
    static CurrentLocationStyle withAccuracy(QColor color);
    // No accuracy circle.
    static CurrentLocationStyle withoutAccuracy(QColor markerColor, QColor headingColor);
};

}  // namespace tarnwell::mapview
