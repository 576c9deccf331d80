#pragma once

#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>
#include <vector>

#include "pull_down_menu_enums.h"

namespace tarnwell {

// The placement rules of the pull-down menu, as pure functions of rectangles and sizes.
class PositionUtils {
public:
    // center in the middle band (0.3628 to 0.6372 of the width) or when centred exactly; else the
    // side with at least as much room, right on equal room.
    static MenuHorizontalPosition horizontalPosition(const QRectF& buttonRect, double screenWidth);
    // The corner or edge the menu grows from: a bottom one when the button's centre is in the
    // lower half (its centre exactly at half counts as lower).
    static MenuAlignment animationAlignment(const QRectF& buttonRect, const QSizeF& screen);
    // The menu's y: above the button in the lower half of the screen, below it otherwise, 5 away
    // from a button under 44 high.
    static double fitY(const QRectF& buttonRect, const QRectF& screen, double menuHeight);
    // The sub-screen whose centre is nearest the point; ties keep the earlier one.
    static QRectF closestScreen(const QList<QRectF>& subScreens, const QPointF& point);
    // The screen less the display features to avoid; the whole screen when there are none.
    static QList<QRectF> subScreens(const QRectF& screen, const QList<QRectF>& avoidBounds);
    // The anchor of a button taller than the screen.
    static QRectF normalizeLargeRect(const QRectF& rect, const QSizeF& screen,
                                     const QMarginsF& padding);
    // The entries in the order they are shown, for the order and the menu's alignment.
    template <typename Entry>
    static std::vector<Entry> ordered(std::vector<Entry> entries, PullDownMenuItemsOrder order,
                                      MenuAlignment alignment) {
        const bool reversed =
            order == PullDownMenuItemsOrder::upwards
            || (order == PullDownMenuItemsOrder::automatic && verticalComponent(alignment) != -1);
        if (reversed) {
            std::reverse(entries.begin(), entries.end());
        }
        return entries;
    }
};

}  // namespace tarnwell
