/*
 * Gives the type scale as fixed values through two helpers, one for Montserrat styles and one for
 * body styles. Each call passes weight, size and line height, and the helper stores the line
 * height as a ratio to the size.
 */
#include "figma_text_theme.h"

namespace tarnwell {

namespace {

// The Montserrat base that every heading, title and label is derived from.
TextStyle montserrat(int weight, double size, double lineHeight) {
    // Weight, size and height are all replaced below; only the family and the unset colour remain
    // from this line.
    TextStyle style{FigmaTextTheme::kMontserrat, 700, 36, 44.0 / 36.0, std::nullopt};
    style.weight = weight;
    style.size = size;
    style.height = lineHeight / size;
    return style;
}

// The size must not be 0, as it divides the line height: 24 for size 16 is stored as 1.5.
TextStyle body(int weight, double size, double lineHeight) {
    return TextStyle{QString(), weight, size, lineHeight / size, std::nullopt};
}

}  // namespace

TextStyle FigmaTextTheme::DisplayM() {
    return montserrat(700, 32, 36);
}
TextStyle FigmaTextTheme::DisplayS() {
    return montserrat(700, 28, 32);
}
TextStyle FigmaTextTheme::HeadlineL() {
    return montserrat(700, 24, 32);
}
TextStyle FigmaTextTheme::HeadlineM() {
    return montserrat(700, 20, 28);
}
TextStyle FigmaTextTheme::HeadlineS() {
    return montserrat(700, 16, 24);
}
// Same size as HeadlineM, but lighter and with a tighter line: 24 / 20 is 1.2 against 1.4.
TextStyle FigmaTextTheme::TitleL() {
    return montserrat(600, 20, 24);
}
TextStyle FigmaTextTheme::TitleM() {
    return montserrat(600, 16, 20);
}
TextStyle FigmaTextTheme::TitleS() {
    return montserrat(600, 14, 16);
}
TextStyle FigmaTextTheme::LabelL() {
    return montserrat(600, 14, 20);
}
TextStyle FigmaTextTheme::LabelM() {
    return montserrat(600, 12, 16);
}
TextStyle FigmaTextTheme::LabelS() {
    return montserrat(600, 11, 16);
}

TextStyle FigmaTextTheme::BoySemiBoldXL() {
    return body(600, 18, 28);
}
TextStyle FigmaTextTheme::BodySemiBoldL() {
    return body(600, 16, 24);
}
TextStyle FigmaTextTheme::BodySemiBoldM() {
    return body(600, 14, 20);
}
TextStyle FigmaTextTheme::BodyMediumL() {
    return body(500, 16, 24);
}
TextStyle FigmaTextTheme::BodyMediumM() {
    return body(500, 14, 20);
}
TextStyle FigmaTextTheme::BodyMediumS() {
    return body(500, 12, 16);
}
TextStyle FigmaTextTheme::BodyRegularL() {
    return body(400, 16, 24);
}
TextStyle FigmaTextTheme::BodyRegularM() {
    return body(400, 14, 20);
}
TextStyle FigmaTextTheme::BodyRegularS() {
    return body(400, 12, 16);
}

}  // namespace tarnwell
