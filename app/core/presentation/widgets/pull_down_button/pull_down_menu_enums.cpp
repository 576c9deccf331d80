/*
 * Gives the menu's enum values their text forms and turns a menu alignment into a point on a
 * rectangle. The route uses that point as the fixed spot around which the shadow grows.
 */
#include "pull_down_menu_enums.h"

namespace tarnwell {

QString toString(PullDownButtonAnimationState state) {
    return state == PullDownButtonAnimationState::closed
               ? QStringLiteral("PullDownButtonAnimationState.closed")
               : QStringLiteral("PullDownButtonAnimationState.opened");
}

// The enum has a single value, so the argument is ignored; a second value would need a branch
// here.
QString toString(PullDownMenuPosition) {
    return QStringLiteral("PullDownMenuPosition.automatic");
}

QString toString(PullDownMenuItemsOrder order) {
    switch (order) {
        case PullDownMenuItemsOrder::downwards:
            return QStringLiteral("PullDownMenuItemsOrder.downwards");
        case PullDownMenuItemsOrder::upwards:
            return QStringLiteral("PullDownMenuItemsOrder.upwards");
        // Leaves the switch for the shared return below, which also ends the function for a value
        // outside the enum.
        case PullDownMenuItemsOrder::automatic:
            break;
    }
    return QStringLiteral("PullDownMenuItemsOrder.automatic");
}

QString toString(MenuHorizontalPosition position) {
    switch (position) {
        case MenuHorizontalPosition::left:
            return QStringLiteral("_MenuHorizontalPosition.left");
        case MenuHorizontalPosition::right:
            return QStringLiteral("_MenuHorizontalPosition.right");
        case MenuHorizontalPosition::center:
            break;
    }
    return QStringLiteral("_MenuHorizontalPosition.center");
}

int verticalComponent(MenuAlignment alignment) {
    switch (alignment) {
        case MenuAlignment::topLeft:
        case MenuAlignment::topCenter:
        case MenuAlignment::topRight:
            return -1;
        default:
            return 1;
    }
}

// The vertical edge comes from the sign, the horizontal one from the switch. For a rectangle at
// (10, 20) sized 100 by 50, bottomRight gives (110, 70) and topCenter gives (60, 20).
QPointF alignmentPoint(MenuAlignment alignment, const QRectF& rect) {
    const double y = verticalComponent(alignment) < 0 ? rect.top() : rect.bottom();
    switch (alignment) {
        case MenuAlignment::topLeft:
        case MenuAlignment::bottomLeft:
            return {rect.left(), y};
        case MenuAlignment::topRight:
        case MenuAlignment::bottomRight:
            return {rect.right(), y};
        default:
            return {rect.center().x(), y};
    }
}

}  // namespace tarnwell
