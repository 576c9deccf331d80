/*
 * Fills in the look of the menu's panel field by field from three sources: the theme given for one
 * menu, the button-wide theme held by the context, and defaults computed for that context. The
 * defaults carry a flag that both equality and hashing read, so they stay distinct from a theme
 * record with the same values.
 */
#include "pull_down_menu_route_theme.h"

#include "pull_down_button_theme.h"
#include "theme_resolution.h"

namespace tarnwell {

PullDownMenuRouteTheme PullDownMenuRouteTheme::defaults(const MenuContext& context) {
    PullDownMenuRouteTheme theme;
    theme.defaultsForm_ = true;
    // The dark alpha is 0.75 * 255 = 191.25, rounded to 191; the light colour has its alpha in the
    // top byte, 0xCC or 204 of 255.
    theme.backgroundColor =
        context.isDark() ? QColor(36, 36, 36, qRound(0.75 * 255)) : QColor::fromRgba(0xCCF7F7F7);
    theme.shadow = BoxShadow{QColor::fromRgba(0x33000000), QPointF(0, 0), 64, 0};
    theme.width = 250;
    theme.accessibilityWidth = 390;
    return theme;
}

PullDownMenuRouteTheme PullDownMenuRouteTheme::resolve(
    const MenuContext& context, const std::optional<PullDownMenuRouteTheme>& routeTheme) {
    const PullDownMenuRouteTheme given = routeTheme.value_or(PullDownMenuRouteTheme());
    const PullDownMenuRouteTheme wide = context.buttonTheme && context.buttonTheme->routeTheme
                                            ? *context.buttonTheme->routeTheme
                                            : PullDownMenuRouteTheme();
    const PullDownMenuRouteTheme fallback = defaults(context);
    // A fresh record keeps the defaults flag false, even when every value below comes from the
    // defaults.
    PullDownMenuRouteTheme theme;
    theme.backgroundColor =
        resolveField(given.backgroundColor, wide.backgroundColor, fallback.backgroundColor);
    // The defaults set no radius, so this one stays empty unless either theme gives it, and
    // readers need a value of their own for that case.
    theme.borderRadius = resolveField(given.borderRadius, wide.borderRadius, fallback.borderRadius);
    theme.shadow = resolveField(given.shadow, wide.shadow, fallback.shadow);
    theme.width = resolveField(given.width, wide.width, fallback.width);
    theme.accessibilityWidth = resolveField(given.accessibilityWidth, wide.accessibilityWidth,
                                            fallback.accessibilityWidth);
    return theme;
}

bool PullDownMenuRouteTheme::operator==(const PullDownMenuRouteTheme& other) const {
    return defaultsForm_ == other.defaultsForm_ && backgroundColor == other.backgroundColor
           && borderRadius == other.borderRadius && shadow == other.shadow && width == other.width
           && accessibilityWidth == other.accessibilityWidth;
}

// Reads the same members as operator==. A member hashed here but not compared there could give
// equal themes different hashes.
size_t qHash(const PullDownMenuRouteTheme& theme, size_t seed) {
    return qHashMulti(seed, theme.isDefaultsForm(), optionalHash(theme.backgroundColor),
                      optionalHash(theme.borderRadius), optionalHash(theme.shadow),
                      optionalHash(theme.width), optionalHash(theme.accessibilityWidth));
}

}  // namespace tarnwell
