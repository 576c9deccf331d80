/*
 * Works out a marker's box: its sides held to a usable range, and its corner relative to the
 * marker's point, taken from the held sides.
 */
#include "mapview/marker.h"

#include <algorithm>
#include <cmath>

namespace tarnwell::mapview {
namespace {

double heldSide(double side) {
    // The test comes first because std::clamp lets a NaN through; an infinite side gives 0 as
    // well, not the largest side.
    return std::isfinite(side) ? std::clamp(side, 0.0, Marker::kLargestSide) : 0.0;
}

}  // namespace

QSizeF Marker::boxSize() const {
    return {heldSide(size.width()), heldSide(size.height())};
}

QPointF Marker::boxOffset() const {
    const QSizeF box = boxSize();
    // A 42 × 42 box starts at (-21, -21) when centred and at (-21, -42) when it stands on its
    // point.
    return anchor == MarkerAnchor::Center ? QPointF(-box.width() / 2.0, -box.height() / 2.0)
                                          : QPointF(-box.width() / 2.0, -box.height());
}

}  // namespace tarnwell::mapview
