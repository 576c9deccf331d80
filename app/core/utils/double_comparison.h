#pragma once

#include <cmath>

namespace tarnwell {

struct DoubleComparison {
    static constexpr double kTolerance = 1e-10;

    // A difference that is not a number counts as unequal.
    static bool areDoublesEqual(double a, double b) { return std::abs(a - b) < kTolerance; }
};

}  // namespace tarnwell
