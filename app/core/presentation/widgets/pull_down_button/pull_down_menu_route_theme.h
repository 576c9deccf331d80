#pragma once

#include <QColor>
#include <optional>

#include "box_shadow.h"
#include "menu_context.h"

namespace tarnwell {

// The look of the menu's panel. Every field may be left out; `resolve` fills the missing ones
// from the button-wide theme, then from the defaults.
class PullDownMenuRouteTheme {
public:
    std::optional<QColor> backgroundColor;
    std::optional<double> borderRadius;
    std::optional<BoxShadow> shadow;
    std::optional<double> width;
    std::optional<double> accessibilityWidth;

    // The theme with every field set; the border radius is taken as given.
    static PullDownMenuRouteTheme resolve(const MenuContext& context,
                                          const std::optional<PullDownMenuRouteTheme>& routeTheme);
    // The defaults form: the defaults computed for the context. It never equals a theme record,
    // even one with the same values.
    static PullDownMenuRouteTheme defaults(const MenuContext& context);

    bool isDefaultsForm() const { return defaultsForm_; }
    bool operator==(const PullDownMenuRouteTheme& other) const;

private:
    bool defaultsForm_ = false;
};

size_t qHash(const PullDownMenuRouteTheme& theme, size_t seed = 0);

}  // namespace tarnwell
