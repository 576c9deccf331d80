#pragma once

#include <QColor>
#include <optional>

#include "menu_context.h"

namespace tarnwell {

// The colours of the hairlines between the menu's entries.
class PullDownMenuDividerTheme {
public:
    std::optional<QColor> dividerColor;
    std::optional<QColor> largeDividerColor;

    // The divider theme in force: the button-wide one's fields over the defaults.
    static PullDownMenuDividerTheme resolve(const MenuContext& context);
    // The defaults form; it never equals a theme record.
    static PullDownMenuDividerTheme defaults(const MenuContext& context);

    bool isDefaultsForm() const { return defaultsForm_; }
    bool operator==(const PullDownMenuDividerTheme& other) const;

private:
    bool defaultsForm_ = false;
};

size_t qHash(const PullDownMenuDividerTheme& theme, size_t seed = 0);

}  // namespace tarnwell
