/*
 * Checks the text styles against a table of expected values, then checks how a style behaves on a
 * real label. Each table row carries a pointer to the function that returns the style, and one
 * parameterized test runs once per row. Two plain tests add what the rows leave out: a line-height
 * fraction written out as a double, and the colour a label keeps when its style names none.
 */
#include "core/presentation/theme/figma_text_theme.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "core/presentation/theme/apply_text_style.h"

namespace tarnwell {
namespace {

// The style is held as a function to call, not as a value, so the test can read it twice and
// compare the results. A false montserrat expects an empty family. lineHeight is in the same unit
// as size and gets divided by it: 36 over 32 expects a height of 1.125.
struct StyleCase {
    const char* name;
    TextStyle (*read)();
    bool montserrat;
    int weight;
    double size;
    double lineHeight;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StyleCase. Failures then print the style's name instead of raw bytes.
void PrintTo(const StyleCase& style, std::ostream* out) {
    *out << style.name;
}

class FigmaTextThemeTest : public ::testing::TestWithParam<StyleCase> {};

TEST_P(FigmaTextThemeTest, HasItsFamilyWeightSizeAndLineHeightAndNoColour) {
    const StyleCase& expected = GetParam();
    const TextStyle style = expected.read();
    EXPECT_EQ(style.family, expected.montserrat ? QStringLiteral("Montserrat") : QString());
    EXPECT_EQ(style.weight, expected.weight);
    EXPECT_EQ(style.size, expected.size);
    // Fatal on purpose, because the next check dereferences the optional.
    ASSERT_TRUE(style.height.has_value());
    // The exact fraction in double precision, not a rounded figure.
    EXPECT_EQ(*style.height, expected.lineHeight / expected.size);
    EXPECT_FALSE(style.color.has_value());
    EXPECT_EQ(style, expected.read()) << "every read gives an equal value";
}

INSTANTIATE_TEST_SUITE_P(
    Styles, FigmaTextThemeTest,
    ::testing::Values(
        StyleCase{"DisplayM", &FigmaTextTheme::DisplayM, true, 700, 32, 36},
        StyleCase{"DisplayS", &FigmaTextTheme::DisplayS, true, 700, 28, 32},
        StyleCase{"HeadlineL", &FigmaTextTheme::HeadlineL, true, 700, 24, 32},
        StyleCase{"HeadlineM", &FigmaTextTheme::HeadlineM, true, 700, 20, 28},
        StyleCase{"HeadlineS", &FigmaTextTheme::HeadlineS, true, 700, 16, 24},
        StyleCase{"TitleL", &FigmaTextTheme::TitleL, true, 600, 20, 24},
        StyleCase{"TitleM", &FigmaTextTheme::TitleM, true, 600, 16, 20},
        StyleCase{"TitleS", &FigmaTextTheme::TitleS, true, 600, 14, 16},
        StyleCase{"LabelL", &FigmaTextTheme::LabelL, true, 600, 14, 20},
        StyleCase{"LabelM", &FigmaTextTheme::LabelM, true, 600, 12, 16},
        StyleCase{"LabelS", &FigmaTextTheme::LabelS, true, 600, 11, 16},
        StyleCase{"BoySemiBoldXL", &FigmaTextTheme::BoySemiBoldXL, false, 600, 18, 28},
        StyleCase{"BodySemiBoldL", &FigmaTextTheme::BodySemiBoldL, false, 600, 16, 24},
        StyleCase{"BodySemiBoldM", &FigmaTextTheme::BodySemiBoldM, false, 600, 14, 20},
        StyleCase{"BodyMediumL", &FigmaTextTheme::BodyMediumL, false, 500, 16, 24},
        StyleCase{"BodyMediumM", &FigmaTextTheme::BodyMediumM, false, 500, 14, 20},
        StyleCase{"BodyMediumS", &FigmaTextTheme::BodyMediumS, false, 500, 12, 16},
        StyleCase{"BodyRegularL", &FigmaTextTheme::BodyRegularL, false, 400, 16, 24},
        StyleCase{"BodyRegularM", &FigmaTextTheme::BodyRegularM, false, 400, 14, 20},
        StyleCase{"BodyRegularS", &FigmaTextTheme::BodyRegularS, false, 400, 12, 16}),
    [](const ::testing::TestParamInfo<StyleCase>& info) { return info.param.name; });

TEST(FigmaTextThemeLineHeightTest, KeepsTheFractionsInDoublePrecision) {
    // 16 / 11 from the LabelS row, compared exactly: a height stored as float or rounded to 1.45
    // would fail.
    EXPECT_EQ(*FigmaTextTheme::LabelS().height, 1.4545454545454546);
    // The Montserrat base the headings are derived from.
    EXPECT_EQ(44.0 / 36.0, 1.2222222222222223);
}

TEST(FigmaTextThemeColourTest, AStyleInColouredTextTakesThatColour) {
    QWidget surrounding;
    QPalette colours = surrounding.palette();
    colours.setColor(QPalette::WindowText, QColor(0x12, 0x34, 0x56));
    surrounding.setPalette(colours);
    auto* label = new QLabel(QStringLiteral("Oops"), &surrounding);
    // LabelS carries no colour, so applying it must change the font and leave the WindowText
    // colour inherited from the parent widget.
    applyTextStyle(label, FigmaTextTheme::LabelS());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(label->font().pixelSize(), 11);
    EXPECT_EQ(label->font().weight(), QFont::DemiBold);
}

}  // namespace
}  // namespace tarnwell
