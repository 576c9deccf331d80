/*
 * Packs its arguments into route settings, opens the route on the button's window and returns it
 * straight after the push; the choice itself arrives later through the completion. The menu
 * position, item order, leading space and offset keep the defaults of the settings record.
 */
#include "show_menu.h"

#include <QWidget>

namespace tarnwell {

QString barrierLabel(const QWidget*) {
    return QStringLiteral("Dismiss");
}

PullDownMenuRoute* showMenu(QWidget* context, std::vector<PullDownMenuEntry> items,
                            const QRectF& buttonRect,
                            std::optional<PullDownMenuRouteTheme> routeTheme,
                            MenuAlignment alignment, PullDownMenuRoute::Completion completion) {
    PullDownMenuRoute::Settings settings;
    settings.items = std::move(items);
    settings.barrierLabel = barrierLabel(context);
    settings.routeTheme = std::move(routeTheme);
    settings.buttonRect = buttonRect;
    settings.alignment = alignment;
    auto* route = new PullDownMenuRoute(context->window(), context, std::move(settings),
                                        std::move(completion));
    route->push();
    return route;
}

}  // namespace tarnwell
