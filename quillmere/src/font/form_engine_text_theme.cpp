/*
 * Builds the fixed text styles from five sizes and three weights. Each method passes a size, a
 * weight and a line height to one local helper, and nothing is kept between calls.
 */
#include "quillmere/src/font/form_engine_text_theme.h"

namespace quillmere {

namespace {

// Line heights are whole pixels: 32 on 20, 28 on 18, 24 on 16, 20 on 14, 16 on 12.
constexpr double kHeight20 = 1.6;
// The line's pixels divided by the size: 28 / 18 = 1.5555. With another size the line would no
// longer be whole: 16 times this is about 24.9.
constexpr double kHeight18 = 1.5555555555555556;
constexpr double kHeight16 = 1.5;
constexpr double kHeight14 = 1.4285714285714286;
constexpr double kHeight12 = 1.3333333333333333;

constexpr int kRegular = 400;
constexpr int kMedium = 500;
constexpr int kSemiBold = 600;

// Nothing here checks that the height belongs to the size; callers pair them by the number in the
// constant's name.
TextStyle style(double size, int weight, double height) {
    return TextStyle{.family = {}, .weight = weight, .size = size, .height = height, .color = {}};
}

}  // namespace

TextStyle FormEngineTextTheme::BodyRegularXXL() {
    return style(20, kRegular, kHeight20);
}

TextStyle FormEngineTextTheme::BodyRegularXL() {
    return style(18, kRegular, kHeight18);
}

TextStyle FormEngineTextTheme::BodyRegularL() {
    return style(16, kRegular, kHeight16);
}

TextStyle FormEngineTextTheme::BodyRegularM() {
    return style(14, kRegular, kHeight14);
}

TextStyle FormEngineTextTheme::BodyRegularS() {
    return style(12, kRegular, kHeight12);
}

TextStyle FormEngineTextTheme::BodyMediumXXL() {
    return style(20, kMedium, kHeight20);
}

TextStyle FormEngineTextTheme::BodyMediumL() {
    return style(16, kMedium, kHeight16);
}

TextStyle FormEngineTextTheme::BodySemiBoldXL() {
    return style(18, kSemiBold, kHeight18);
}

TextStyle FormEngineTextTheme::BodySemiBoldL() {
    return style(16, kSemiBold, kHeight16);
}

TextStyle FormEngineTextTheme::BodySemiBoldM() {
    return style(14, kSemiBold, kHeight14);
}

}  // namespace quillmere
