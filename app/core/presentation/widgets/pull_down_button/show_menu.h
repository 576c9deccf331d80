#pragma once

#include <QRectF>
#include <optional>
#include <vector>

#include "menu_separator.h"
#include "pull_down_menu_enums.h"
#include "pull_down_menu_route.h"
#include "pull_down_menu_route_theme.h"

class QWidget;

namespace tarnwell {

// The text announced for the menu's barrier. There are no localisations, so it is "Dismiss".
QString barrierLabel(const QWidget* context);

// Opens a pull-down menu on the window of `context` (the button), placed next to the button's
// rectangle in the window's coordinates; `completion` gets the chosen action, or none when the
// menu was dismissed, once the menu has closed.
PullDownMenuRoute* showMenu(QWidget* context, std::vector<PullDownMenuEntry> items,
                            const QRectF& buttonRect,
                            std::optional<PullDownMenuRouteTheme> routeTheme,
                            MenuAlignment alignment, PullDownMenuRoute::Completion completion);

}  // namespace tarnwell
