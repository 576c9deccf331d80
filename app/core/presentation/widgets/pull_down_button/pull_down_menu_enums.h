#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

namespace tarnwell {

// Whether the button's menu is showing.
enum class PullDownButtonAnimationState { closed, opened };
// Where the menu goes relative to its button (see PopupMenuRouteLayout).
enum class PullDownMenuPosition { automatic };
// downwards: the given order; upwards: reversed; automatic: reversed when the menu opens upwards.
enum class PullDownMenuItemsOrder { downwards, upwards, automatic };
// Where the button sits across the screen.
enum class MenuHorizontalPosition { left, right, center };
// The corner or edge of the menu from which it grows, the one nearest the button.
enum class MenuAlignment { topLeft, topCenter, topRight, bottomLeft, bottomCenter, bottomRight };

// Each text form is the type's name, a point and the value's name.
QString toString(PullDownButtonAnimationState state);
QString toString(PullDownMenuPosition position);
QString toString(PullDownMenuItemsOrder order);
QString toString(MenuHorizontalPosition position);

// −1 for a top alignment, 1 for a bottom one.
int verticalComponent(MenuAlignment alignment);
// The point of the rectangle the alignment names.
QPointF alignmentPoint(MenuAlignment alignment, const QRectF& rect);

}  // namespace tarnwell
