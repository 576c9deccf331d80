#pragma once

#include <QColor>
#include <QHashFunctions>
#include <QPointF>

namespace tarnwell {

// A shadow cast by a box: colour, offset, blur and spread radii.
struct BoxShadow {
    QColor color;
    QPointF offset;
    double blurRadius = 0;
    double spreadRadius = 0;

    bool operator==(const BoxShadow&) const = default;
};

inline size_t qHash(const BoxShadow& shadow, size_t seed = 0) {
    return qHashMulti(seed, shadow.color.rgba(), shadow.offset.x(), shadow.offset.y(),
                      shadow.blurRadius, shadow.spreadRadius);
}

}  // namespace tarnwell
