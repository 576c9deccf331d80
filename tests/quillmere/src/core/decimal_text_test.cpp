/*
 * Checks that decimalText writes a double in its shortest digits, plain from 1e-6 up to below 1e21
 * and with an exponent elsewhere, including NaN and infinity.
 */
#include "quillmere/src/core/decimal_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quillmere {
namespace {

// 0.1 + 0.2 needs all seventeen digits to differ from 0.3, while whole values keep ".0" and zero
// keeps its sign.
TEST(DecimalTextTest, ShortestDigitsWithAPointInsideThePlainRange) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1500, "1500.0"},
        {0, "0.0"},
        {-0.0, "-0.0"},
        {12.75, "12.75"},
        {-3.5, "-3.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e-6, "0.000001"},
        {9.99e-7, "9.99e-7"},
        {123456789012345680000.0, "123456789012345680000.0"},
        {1e21, "1e+21"},
        {-2.5e22, "-2.5e+22"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decimalText(c.value), QString::fromLatin1(c.text)) << c.text;
    }
}

}  // namespace
}  // namespace quillmere
