/*
 * Supplies the divider colours of a menu, from defaults that follow the dark or light look and
 * from the button-wide theme, whose fields win one by one. The defaults mark set here takes part
 * in both equality and hash.
 */
#include "pull_down_menu_divider_theme.h"

#include "pull_down_button_theme.h"
#include "theme_resolution.h"

namespace tarnwell {

PullDownMenuDividerTheme PullDownMenuDividerTheme::defaults(const MenuContext& context) {
    PullDownMenuDividerTheme theme;
    theme.defaultsForm_ = true;
    const int third = qRound(0.3 * 255);
    theme.dividerColor =
        context.isDark() ? QColor(217, 217, 217, third) : QColor(17, 17, 17, third);
    // The alpha rounds to 41 in the dark look (0.16 * 255 = 40.8) and to 20 in the light one
    // (20.4).
    theme.largeDividerColor = QColor(0, 0, 0, qRound((context.isDark() ? 0.16 : 0.08) * 255));
    return theme;
}

PullDownMenuDividerTheme PullDownMenuDividerTheme::resolve(const MenuContext& context) {
    const PullDownMenuDividerTheme fallback = defaults(context);
    // With nothing to merge, the defaults are returned with their mark, so they differ from a
    // merged theme even if the colours agree.
    if (context.buttonTheme == nullptr || !context.buttonTheme->dividerTheme) {
        return fallback;
    }
    const PullDownMenuDividerTheme& wide = *context.buttonTheme->dividerTheme;
    PullDownMenuDividerTheme theme;
    theme.dividerColor = resolveField<QColor>({}, wide.dividerColor, fallback.dividerColor);
    theme.largeDividerColor =
        resolveField<QColor>({}, wide.largeDividerColor, fallback.largeDividerColor);
    return theme;
}

bool PullDownMenuDividerTheme::operator==(const PullDownMenuDividerTheme& other) const {
    return defaultsForm_ == other.defaultsForm_ && dividerColor == other.dividerColor
           && largeDividerColor == other.largeDividerColor;
}

// Takes in the same fields as operator==, so equal themes hash alike.
size_t qHash(const PullDownMenuDividerTheme& theme, size_t seed) {
    return qHashMulti(seed, theme.isDefaultsForm(), optionalHash(theme.dividerColor),
                      optionalHash(theme.largeDividerColor));
}

}  // namespace tarnwell
