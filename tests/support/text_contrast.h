#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <ostream>

namespace tarnwell::testing {

// The contrast of two colours as the accessibility guidelines define it: 1 for equal colours,
// 21 for black on white. Text wants 4.5, large text and symbols 3.
inline double contrastRatio(const QColor& first, const QColor& second) {
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](double value) {
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
               + 0.0722 * channel(colour.blueF());
    };
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

// What a part of a drawn picture shows: its ground (the colour most of it has) and its ink (the
// pixel that stands out most from that ground), with their contrast.
struct InkOnGround {
    QColor ink;
    QColor ground;
    double ratio = 1.0;
};

inline std::ostream& operator<<(std::ostream& out, const InkOnGround& seen) {
    return out << seen.ink.name().toStdString() << " on " << seen.ground.name().toStdString()
               << " (contrast " << seen.ratio << ")";
}

inline InkOnGround inkOnGround(const QImage& picture, const QRect& area) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area.intersected(image.rect());
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    InkOnGround seen;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            seen.ground = QColor(it.key());
        }
    }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrastRatio(QColor(it.key()), seen.ground);
        if (ratio > seen.ratio) {
            seen.ratio = ratio;
            seen.ink = QColor(it.key());
        }
    }
    return seen;
}

}  // namespace tarnwell::testing
