/*
 * Compares each listed style of the form engine's text theme with a table of size, weight and line
 * height in pixels. It also checks that a style names no family and no colour, leaving both to the
 * place of use, and that the font made from it has the same pixel size and weight.
 */
#include "quillmere/src/font/form_engine_text_theme.h"

#include <gtest/gtest.h>

namespace quillmere {
namespace {

TEST(FormEngineTextThemeTest, StylesHaveTheirSizeWeightAndWholePixelLineHeight) {
    const struct {
        const char* name;
        TextStyle style;
        double size;
        int weight;
        double lineHeightPixels;
    } cases[] = {
        {"BodyRegularXXL", FormEngineTextTheme::BodyRegularXXL(), 20, 400, 32},
        {"BodyRegularXL", FormEngineTextTheme::BodyRegularXL(), 18, 400, 28},
        {"BodyRegularL", FormEngineTextTheme::BodyRegularL(), 16, 400, 24},
        {"BodyRegularM", FormEngineTextTheme::BodyRegularM(), 14, 400, 20},
        {"BodyRegularS", FormEngineTextTheme::BodyRegularS(), 12, 400, 16},
        {"BodyMediumXXL", FormEngineTextTheme::BodyMediumXXL(), 20, 500, 32},
        {"BodyMediumL", FormEngineTextTheme::BodyMediumL(), 16, 500, 24},
        {"BodySemiBoldXL", FormEngineTextTheme::BodySemiBoldXL(), 18, 600, 28},
        {"BodySemiBoldL", FormEngineTextTheme::BodySemiBoldL(), 16, 600, 24},
        {"BodySemiBoldM", FormEngineTextTheme::BodySemiBoldM(), 14, 600, 20},
    };
    for (const auto& each : cases) {
        EXPECT_TRUE(each.style.family.isEmpty()) << each.name;
        EXPECT_EQ(each.style.size, each.size) << each.name;
        EXPECT_EQ(each.style.weight, each.weight) << each.name;
        // Stops the test when a style has no line height, since the next line reads the optional's
        // value.
        ASSERT_TRUE(each.style.height.has_value()) << each.name;
        // The height is a factor of the size, not pixels: 20 with a line of 32 needs 1.6, and 16
        // with 24 needs 1.5.
        EXPECT_DOUBLE_EQ(each.style.size * *each.style.height, each.lineHeightPixels) << each.name;
        EXPECT_FALSE(each.style.color.has_value()) << each.name;
        EXPECT_EQ(each.style.toFont().pixelSize(), static_cast<int>(each.size)) << each.name;
        EXPECT_EQ(each.style.toFont().weight(), each.weight) << each.name;
    }
}

}  // namespace
}  // namespace quillmere
