#pragma once

#include <optional>

#include "pull_down_menu_divider_theme.h"
#include "pull_down_menu_item_theme.h"
#include "pull_down_menu_route_theme.h"

class QWidget;

namespace tarnwell {

// A theme for every pull-down menu below a view: what a menu or entry leaves out is taken from
// here before the defaults.
class PullDownButtonTheme {
public:
    std::optional<PullDownMenuRouteTheme> routeTheme;
    std::optional<PullDownMenuItemTheme> itemTheme;
    std::optional<PullDownMenuDividerTheme> dividerTheme;

    // The theme of the nearest PullDownButtonInheritedTheme above the view, or null. The
    // application theme carries no such extension.
    static const PullDownButtonTheme* maybeOf(const QWidget* view);
};

}  // namespace tarnwell
