/*
 * Provides the look of menu entries in three layers: the entry's own theme, the button-wide theme
 * and defaults for the dark or light look. Resolving fills each field from the first layer that
 * has it, while some text styles are also merged over the default. The defaults fill every field,
 * which lets the entry builder dereference a resolved theme without checks.
 */
#include "pull_down_menu_item_theme.h"

#include "pull_down_button_theme.h"
#include "theme_resolution.h"

namespace tarnwell {

namespace {

QColor labelColor(const MenuContext& context) {
    return context.isDark() ? QColor(Qt::white) : QColor(Qt::black);
}

// The line height is stored as a multiple of the font size: 22 over 17 gives about 1.29.
MenuTextStyle style(double size, double lineHeight, QColor color) {
    return MenuTextStyle{std::nullopt, 400, size, -0.41, lineHeight / size, color};
}

MenuTextStyle labelStyle(const MenuContext& context) {
    return style(17, 22, labelColor(context));
}

// A given style merged over the default one; the default alone when none is given.
std::optional<MenuTextStyle> merged(const std::optional<MenuTextStyle>& given,
                                    const std::optional<MenuTextStyle>& buttonWide,
                                    const std::optional<MenuTextStyle>& fallback) {
    // The entry's style hides the button-wide one entirely; the two are not combined, and only the
    // default lies beneath the chosen one.
    const std::optional<MenuTextStyle> chosen = given ? given : buttonWide;
    // The fallback must hold a value here, which it does for the styles taken from the defaults.
    return chosen ? chosen->mergedOver(*fallback) : fallback;
}

}  // namespace

PullDownMenuItemTheme PullDownMenuItemTheme::defaults(const MenuContext& context) {
    PullDownMenuItemTheme theme;
    theme.defaultsForm_ = true;
    const bool dark = context.isDark();
    theme.destructiveColor = QColor::fromRgba(dark ? 0xFFFF453A : 0xFFFF3B30);
    theme.checkmark = QStringLiteral("✓");
    theme.textStyle = labelStyle(context);
    theme.onPressedTextStyle = labelStyle(context);
    // fromRgba keeps the alpha byte, which building a QColor from a plain QRgb would drop; 0x99 is
    // 153 of 255, or 60% opaque.
    theme.subtitleStyle = style(15, 20, QColor::fromRgba(dark ? 0x99EBEBF5 : 0x993C3C43));
    theme.iconActionTextStyle = style(13, 18, labelColor(context));
    // The alpha rounds to 34 in the dark look (0.135 * 255 = 34.425) and to 20 in the light one
    // (20.4).
    theme.onHoverBackgroundColor =
        dark ? QColor(255, 255, 255, qRound(0.135 * 255)) : QColor(0, 0, 0, qRound(0.08 * 255));
    // By default a press looks the same as a hover; a theme that sets only the hover colour leaves
    // the pressed one at this default.
    theme.onPressedBackgroundColor = theme.onHoverBackgroundColor;
    theme.onHoverTextColor = labelColor(context);
    return theme;
}

PullDownMenuItemTheme PullDownMenuItemTheme::resolve(
    const MenuContext& context, const std::optional<PullDownMenuItemTheme>& itemTheme) {
    // Empty themes stand in for missing layers, so the field-by-field code below needs no null
    // checks.
    const PullDownMenuItemTheme given = itemTheme.value_or(PullDownMenuItemTheme());
    const PullDownMenuItemTheme wide = context.buttonTheme && context.buttonTheme->itemTheme
                                           ? *context.buttonTheme->itemTheme
                                           : PullDownMenuItemTheme();
    const PullDownMenuItemTheme fallback = defaults(context);
    // Starts from a fresh theme, so the result does not carry the defaults mark even when each
    // value comes from the defaults.
    PullDownMenuItemTheme theme;
    theme.destructiveColor =
        resolveField(given.destructiveColor, wide.destructiveColor, fallback.destructiveColor);
    theme.checkmark = resolveField(given.checkmark, wide.checkmark, fallback.checkmark);
    theme.textStyle = merged(given.textStyle, wide.textStyle, fallback.textStyle);
    // Picked whole instead of merged, so a pressed style with gaps keeps them and does not borrow
    // from the default.
    theme.onPressedTextStyle = resolveField(given.onPressedTextStyle, wide.onPressedTextStyle,
                                            fallback.onPressedTextStyle);
    theme.subtitleStyle = merged(given.subtitleStyle, wide.subtitleStyle, fallback.subtitleStyle);
    theme.iconActionTextStyle =
        merged(given.iconActionTextStyle, wide.iconActionTextStyle, fallback.iconActionTextStyle);
    theme.onHoverBackgroundColor = resolveField(
        given.onHoverBackgroundColor, wide.onHoverBackgroundColor, fallback.onHoverBackgroundColor);
    theme.onPressedBackgroundColor =
        resolveField(given.onPressedBackgroundColor, wide.onPressedBackgroundColor,
                     fallback.onPressedBackgroundColor);
    theme.onHoverTextColor =
        resolveField(given.onHoverTextColor, wide.onHoverTextColor, fallback.onHoverTextColor);
    return theme;
}

bool PullDownMenuItemTheme::operator==(const PullDownMenuItemTheme& other) const {
    return defaultsForm_ == other.defaultsForm_ && checkmark == other.checkmark
           && textStyle == other.textStyle && subtitleStyle == other.subtitleStyle
           && iconActionTextStyle == other.iconActionTextStyle
           && onHoverBackgroundColor == other.onHoverBackgroundColor
           && onPressedBackgroundColor == other.onPressedBackgroundColor
           && onHoverTextColor == other.onHoverTextColor;
}

// Leaves out the same two fields as operator==; adding one here alone would let equal themes hash
// differently.
size_t qHash(const PullDownMenuItemTheme& theme, size_t seed) {
    return qHashMulti(
        seed, theme.isDefaultsForm(), optionalHash(theme.checkmark), optionalHash(theme.textStyle),
        optionalHash(theme.subtitleStyle), optionalHash(theme.iconActionTextStyle),
        optionalHash(theme.onHoverBackgroundColor), optionalHash(theme.onPressedBackgroundColor),
        optionalHash(theme.onHoverTextColor));
}

}  // namespace tarnwell
