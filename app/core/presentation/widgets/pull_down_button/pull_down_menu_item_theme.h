#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "menu_context.h"
#include "menu_text_style.h"

namespace tarnwell {

// The look of the menu's entries. Every field may be left out; `resolve` fills the missing ones
// from the button-wide theme, then from the defaults. A given title, subtitle or icon-action
// style is merged over its default; a pressed title style is taken whole.
class PullDownMenuItemTheme {
public:
    std::optional<QColor> destructiveColor;
    // The glyph of a selection mark.
    std::optional<QString> checkmark;
    std::optional<MenuTextStyle> textStyle;
    std::optional<MenuTextStyle> onPressedTextStyle;
    std::optional<MenuTextStyle> subtitleStyle;
    std::optional<MenuTextStyle> iconActionTextStyle;
    std::optional<QColor> onHoverBackgroundColor;
    std::optional<QColor> onPressedBackgroundColor;
    std::optional<QColor> onHoverTextColor;

    static PullDownMenuItemTheme resolve(const MenuContext& context,
                                         const std::optional<PullDownMenuItemTheme>& itemTheme);
    // The defaults form; it never equals a theme record.
    static PullDownMenuItemTheme defaults(const MenuContext& context);

    bool isDefaultsForm() const { return defaultsForm_; }
    // Note: the destructive colour and the pressed title style take no part.
    bool operator==(const PullDownMenuItemTheme& other) const;

private:
    bool defaultsForm_ = false;
};

size_t qHash(const PullDownMenuItemTheme& theme, size_t seed = 0);

}  // namespace tarnwell
