/*
 * Decides where the menu goes relative to its button, from the arguments alone.
 * animationAlignment() builds on horizontalPosition(), so the side the menu is placed on and the
 * corner it grows from agree for the same button and width. subScreens() cuts the screen around
 * display features and closestScreen() picks one of the pieces. normalizeLargeRect() swaps a
 * button too tall for the screen for a strip that the other rules can work with.
 */
#include "position_utils.h"

#include <QLineF>
#include <algorithm>
#include <cmath>

namespace tarnwell {

namespace {

constexpr double kMiddleBandStart = 0.7256;
constexpr double kMiddleBandEnd = 0.2744;
constexpr double kSmallButtonHeight = 44;
constexpr double kSmallButtonGap = 5;
constexpr double kLargeRectRoom = 88;

}  // namespace

MenuHorizontalPosition PositionUtils::horizontalPosition(const QRectF& buttonRect,
                                                         double screenWidth) {
    const double half = screenWidth / 2;
    if (buttonRect.center().x() == half) {
        return MenuHorizontalPosition::center;
    }
    // The whole button must lie in the band, not just its centre. On a width of 400 the band runs
    // from 145.12 to 254.88.
    if (buttonRect.left() >= kMiddleBandStart * half
        && buttonRect.right() <= half + kMiddleBandEnd * half) {
        return MenuHorizontalPosition::center;
    }
    // Compares the room on both sides: on a width of 400, a button from 250 to 380 has 250 to its
    // left and 20 to its right, so the answer is right.
    if (buttonRect.left() >= screenWidth - buttonRect.right()) {
        return MenuHorizontalPosition::right;
    }
    return MenuHorizontalPosition::left;
}

MenuAlignment PositionUtils::animationAlignment(const QRectF& buttonRect, const QSizeF& screen) {
    const bool bottom = buttonRect.center().y() >= screen.height() / 2;
    switch (horizontalPosition(buttonRect, screen.width())) {
        case MenuHorizontalPosition::right:
            return bottom ? MenuAlignment::bottomRight : MenuAlignment::topRight;
        case MenuHorizontalPosition::left:
            return bottom ? MenuAlignment::bottomLeft : MenuAlignment::topLeft;
        case MenuHorizontalPosition::center:
            break;
    }
    return bottom ? MenuAlignment::bottomCenter : MenuAlignment::topCenter;
}

double PositionUtils::fitY(const QRectF& buttonRect, const QRectF& screen, double menuHeight) {
    const double height = buttonRect.height();
    const double gap = height < kSmallButtonHeight ? kSmallButtonGap : 0;
    if (buttonRect.top() + height / 2 >= (screen.bottom() - screen.top()) / 2) {
        // On a screen 800 high, a button at y 600 that is 40 high puts a menu of 200 at 600 - 200
        // - 5 = 395; were it 44 high, the gap would go and y would be 400.
        return buttonRect.top() - menuHeight - gap;
    }
    return buttonRect.top() + height + gap;
}

QRectF PositionUtils::closestScreen(const QList<QRectF>& subScreens, const QPointF& point) {
    // For an empty list value(0) gives a null rectangle instead of failing, and that is what is
    // returned.
    QRectF best = subScreens.value(0);
    for (const QRectF& screen : subScreens) {
        if (QLineF(screen.center(), point).length() < QLineF(best.center(), point).length()) {
            best = screen;
        }
    }
    return best;
}

QList<QRectF> PositionUtils::subScreens(const QRectF& screen, const QList<QRectF>& avoidBounds) {
    // A feature spanning the screen's height (a vertical hinge) splits it into left and right;
    // one spanning its width splits it into top and bottom.
    QList<QRectF> screens{screen};
    for (const QRectF& feature : avoidBounds) {
        // Each feature cuts the pieces left by the ones before it, so two features can leave more
        // than two pieces.
        QList<QRectF> next;
        for (const QRectF& part : screens) {
            if (!part.intersects(feature)) {
                next << part;
            } else if (feature.height() >= part.height()) {
                // A hinge from x 390 to 410 on a screen 800 wide leaves 0 to 390 and 410 to 800.
                next << QRectF(QPointF(part.left(), part.top()),
                               QPointF(feature.left(), part.bottom()))
                     << QRectF(QPointF(feature.right(), part.top()), part.bottomRight());
            } else {
                next << QRectF(part.topLeft(), QPointF(part.right(), feature.top()))
                     << QRectF(QPointF(part.left(), feature.bottom()), part.bottomRight());
            }
        }
        screens = next;
    }
    return screens;
}

QRectF PositionUtils::normalizeLargeRect(const QRectF& rect, const QSizeF& screen,
                                         const QMarginsF& padding) {
    const double height = screen.height();
    // The sign test also catches -0.0, which is not less than 0 but counts as above the top here.
    const bool topAbove = rect.top() < 0 || std::signbit(rect.top());
    if (topAbove && rect.bottom() > height) {
        // The rect covers the screen at both ends, so a strip within it serves as anchor: 520 to
        // 600 on a height of 800.
        return QRectF(QPointF(rect.left(), 0.65 * height), QPointF(rect.right(), 0.75 * height));
    }
    if (topAbove && rect.bottom() < height) {
        // A rect ending at 750 on a height of 800 without padding leaves 50, under the 88 wanted.
        // The anchor becomes the strip from 750 to 800, whose centre in the lower half makes
        // fitY() place the menu above it.
        if (height - rect.bottom() - padding.bottom() < kLargeRectRoom) {
            return QRectF(QPointF(rect.left(), rect.bottom()),
                          QPointF(rect.right(), height - padding.bottom()));
        }
        return rect;
    }
    // The mirror case: a rect starting at 60 gives the strip from 0 to 60, and the menu goes below
    // that.
    if (rect.top() - padding.top() < kLargeRectRoom) {
        return QRectF(QPointF(rect.left(), padding.top()), QPointF(rect.right(), rect.top()));
    }
    return rect;
}

}  // namespace tarnwell
