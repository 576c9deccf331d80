/*
 * Widens a running box one bound at a time through strict comparisons, which are false for a NaN
 * on either side.
 */
#include "extent_builder.h"

namespace tarnwell {

namespace {

void lowerTo(double& bound, double value) {
    if (value < bound) {
        bound = value;
    }
}

void raiseTo(double& bound, double value) {
    if (value > bound) {
        bound = value;
    }
}

}  // namespace

void ExtentBuilder::add(double latitude, double longitude) {
    lowerTo(extent_.minLat, latitude);
    lowerTo(extent_.minLong, longitude);
    raiseTo(extent_.maxLat, latitude);
    raiseTo(extent_.maxLong, longitude);
}

// An empty extent changes nothing here: its +infinity minimums and -infinity maximums are never
// strictly beyond a bound.
void ExtentBuilder::add(const GeometryExtent& extent) {
    lowerTo(extent_.minLat, extent.minLat);
    lowerTo(extent_.minLong, extent.minLong);
    raiseTo(extent_.maxLat, extent.maxLat);
    raiseTo(extent_.maxLong, extent.maxLong);
}

}  // namespace tarnwell
