/*
 * Works out how large the menu may be and where its corner goes. positionForChild() first lines
 * the menu up with the button, then picks the sub-screen nearest the button's centre and pushes x
 * inside that piece's margins, while y comes from PositionUtils::fitY(). Nothing is stored between
 * calls, so the results depend on the fields and the sizes passed in.
 */
#include "popup_menu_route_layout.h"

#include <algorithm>

#include "position_utils.h"

namespace tarnwell {

namespace {

constexpr double kScreenMargin = 8;

// For a button from x 300 to 400, a menu 250 wide and an offset of 16, left gives 284, right gives
// 166 and center gives 225.
double horizontalStart(MenuHorizontalPosition position, const QRectF& button, double menuWidth,
                       double offset) {
    switch (position) {
        case MenuHorizontalPosition::left:
            return button.left() - offset;
        case MenuHorizontalPosition::right:
            return button.right() - menuWidth + offset;
        case MenuHorizontalPosition::center:
            break;
    }
    return button.left() + button.width() / 2 - menuWidth / 2;
}

bool sameBounds(const QList<QRectF>& first, const QList<QRectF>& second) {
    // Checking both ways ignores the order of the bounds, and repeats too: A, A, B equals A, B.
    const auto containsAll = [](const QList<QRectF>& in, const QList<QRectF>& of) {
        return std::all_of(of.begin(), of.end(), [&in](const QRectF& r) { return in.contains(r); });
    };
    return containsAll(first, second) && containsAll(second, first);
}

}  // namespace

QSizeF PopupMenuRouteLayout::maxSizeForChild(const QSizeF& screen) const {
    const bool lowerHalf = buttonRect.center().y() >= screen.height() / 2;
    // On a screen 800 high without insets, a button from 500 to 540 leaves 500 above it, and one
    // from 100 to 140 leaves 660 below. A negative room becomes 0 further down.
    const double height = lowerHalf ? buttonRect.top() - padding.top()
                                    : screen.height() - buttonRect.bottom() - padding.bottom();
    return QSizeF(std::max(0.0, screen.width() - 2 * kScreenMargin), std::max(0.0, height));
}

QPointF PopupMenuRouteLayout::positionForChild(const QSizeF& screenSize,
                                               const QSizeF& menuSize) const {
    const double width = menuSize.width();
    // The side is chosen against the whole screen's width; only the margins below belong to the
    // sub-screen.
    double x = horizontalStart(PositionUtils::horizontalPosition(buttonRect, screenSize.width()),
                               buttonRect, width, menuOffset);
    const QList<QRectF> screens =
        PositionUtils::subScreens(QRectF(QPointF(0, 0), screenSize), avoidBounds);
    const QRectF screen = PositionUtils::closestScreen(screens, buttonRect.center());
    const double leftBound = screen.left() + kScreenMargin + padding.left();
    const double rightBound = screen.right() - kScreenMargin - padding.right();
    // The left margin first: a menu wider than the room is pinned to it.
    if (x < leftBound) {
        x = leftBound;
    } else if (x + width > rightBound) {
        x = rightBound - width;
    }
    return QPointF(x, PositionUtils::fitY(buttonRect, screen, menuSize.height()));
}

bool PopupMenuRouteLayout::shouldRelayout(const PopupMenuRouteLayout& old) const {
    return padding != old.padding || !sameBounds(avoidBounds, old.avoidBounds)
           || buttonRect != old.buttonRect;
}

}  // namespace tarnwell
