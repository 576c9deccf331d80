/*
 * A table of number pairs pins which doubles count as equal, and each pair is checked in both
 * orders so that the answer cannot depend on the order of the arguments.
 */
#include "core/utils/double_comparison.h"

#include <gtest/gtest.h>

#include <limits>

namespace tarnwell {
namespace {

TEST(DoubleComparisonTest, EqualWithinOneTenBillionth) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double a;
        double b;
        bool equal;
    };
    // The tolerance lies below 2e-10. Infinity differs even from itself: infinity minus infinity
    // is NaN.
    const Case cases[] = {
        {350, 350.00000000001, true},
        {350, 350.001, false},
        {0.1 + 0.2, 0.3, true},
        {-350, 350, false},
        {0, -0.0, true},
        {1, 1 + 2e-10, false},
        {nan, nan, false},
        {nan, 1, false},
        {infinity, infinity, false},
        {infinity, 1e308, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DoubleComparison::areDoublesEqual(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        EXPECT_EQ(DoubleComparison::areDoublesEqual(c.b, c.a), c.equal) << c.b << " vs " << c.a;
    }
}

}  // namespace
}  // namespace tarnwell
