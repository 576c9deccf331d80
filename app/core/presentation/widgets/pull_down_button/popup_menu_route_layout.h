#pragma once

#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include "pull_down_menu_enums.h"

namespace tarnwell {

// Places the menu next to its button: its largest size, its position, and when both must be
// worked out again.
struct PopupMenuRouteLayout {
    // Insets the screen's system bars take.
    QMarginsF padding;
    // Display features the menu must avoid; none on a desktop.
    QList<QRectF> avoidBounds;
    QRectF buttonRect;
    PullDownMenuPosition menuPosition = PullDownMenuPosition::automatic;
    // How far the menu overhangs the button's outer edge.
    double menuOffset = 16;

    // The largest menu within the screen: the room above a button in the lower half, below one in
    // the upper half, less 8 on each side.
    QSizeF maxSizeForChild(const QSizeF& screen) const;
    // The menu's top-left corner on the screen.
    QPointF positionForChild(const QSizeF& screen, const QSizeF& menuSize) const;
    bool shouldRelayout(const PopupMenuRouteLayout& old) const;
};

}  // namespace tarnwell
