#pragma once

#include <limits>

#include "core/domain/models/geometry_extent.h"

namespace tarnwell {

// The running minimums and maximums of an extent. It starts empty (minimums at +infinity,
// maximums at -infinity); a value moves a bound only when it is strictly beyond it, so a value
// that is not a number changes nothing.
class ExtentBuilder {
public:
    void add(double latitude, double longitude);
    // Takes in the other extent's bounds under the same rule.
    void add(const GeometryExtent& extent);

    GeometryExtent extent() const { return extent_; }

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    GeometryExtent extent_{kInfinity, kInfinity, -kInfinity, -kInfinity};
};

}  // namespace tarnwell
