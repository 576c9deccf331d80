/*
 * Checks the arithmetic that places a pull-down menu, with plain rectangles and no widgets.
 * PositionUtils answers the single questions: which side the menu lines up with, which corner it
 * grows from, how far down it starts, which part of a divided screen it belongs to and in what
 * order its entries stand. PopupMenuRouteLayout turns a button rectangle, padding and bounds to
 * avoid into a largest size and a position. Most tests walk a table of cases, with a trace that
 * tells which row failed.
 */
#include <gtest/gtest.h>

#include "core/presentation/widgets/pull_down_button/popup_menu_route_layout.h"
#include "core/presentation/widgets/pull_down_button/position_utils.h"

namespace tarnwell {
namespace {

// A phone-sized screen, 400 wide: half is 200, the middle band runs from 145.12 to 254.88.
const QSizeF kScreen(400, 800);

// The default button is 40 × 40, so its centre lies 20 right of and 20 below the given point.
QRectF button(double left, double top, double width = 40, double height = 40) {
    return QRectF(left, top, width, height);
}

// A button counts as centred when both its edges lie in the band or the room on both sides is
// equal. From 214.88 a 40 wide button ends at 254.88, still inside; from 215 it ends at 255 and is
// out. Otherwise the side with less room decides: at 145 there is 145 to the left and 215 to the
// right, so the menu lines up left.
TEST(PositionUtilsTest, TheHorizontalPositionFollowsTheMiddleBandAndTheRoomOnEitherSide) {
    struct Case {
        const char* name;
        QRectF rect;
        MenuHorizontalPosition position;
    };
    for (const Case& c : {
             Case{"centred exactly, wider than the band", button(0, 10, 400),
                  MenuHorizontalPosition::center},
             Case{"at the band's left edge", button(145.12, 10), MenuHorizontalPosition::center},
             Case{"at the band's right edge", button(214.88, 10), MenuHorizontalPosition::center},
             Case{"just left of the band", button(145.0, 10), MenuHorizontalPosition::left},
             Case{"just right of the band", button(215.0, 10), MenuHorizontalPosition::right},
             Case{"equal room, wider than the band", button(90, 10, 220),
                  MenuHorizontalPosition::center},
             Case{"more room to the right", button(10, 10), MenuHorizontalPosition::left},
             Case{"more room to the left", button(350, 10), MenuHorizontalPosition::right},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PositionUtils::horizontalPosition(c.rect, kScreen.width()), c.position);
    }
}

// The vertical half follows the button's centre, not its top: 10 + 20 = 30 is in the upper half of
// 800, 700 + 20 = 720 in the lower. An upper button gives a top alignment, as the menu then hangs
// below it.
TEST(PositionUtilsTest, TheAlignmentIsTheMenusCornerNearestTheButton) {
    struct Case {
        QRectF rect;
        MenuAlignment alignment;
    };
    for (const Case& c : {
             Case{button(10, 10), MenuAlignment::topLeft},
             Case{button(350, 10), MenuAlignment::topRight},
             Case{button(180, 10), MenuAlignment::topCenter},
             Case{button(10, 700), MenuAlignment::bottomLeft},
             Case{button(350, 700), MenuAlignment::bottomRight},
             Case{button(180, 700), MenuAlignment::bottomCenter},
             // The centre exactly at half the height counts as the lower half.
             Case{button(180, 380), MenuAlignment::bottomCenter},
         }) {
        SCOPED_TRACE(c.rect.top());
        EXPECT_EQ(PositionUtils::animationAlignment(c.rect, kScreen), c.alignment);
    }
}

TEST(PopupMenuRouteLayoutTest, TheMenuMayTakeTheRoomAboveOrBelowLessTheMargins) {
    PopupMenuRouteLayout layout;
    // The margins run left, top, right, bottom, so 24 is kept free at the top and 16 at the
    // bottom.
    layout.padding = QMarginsF(0, 24, 0, 16);
    struct Case {
        const char* name;
        QRectF rect;
        double height;
    };
    for (const Case& c : {
             Case{"upper half: below", button(10, 100), 800 - 140 - 16},
             Case{"lower half: above", button(10, 600), 600 - 24},
             Case{"centre at half: above", button(10, 380), 380 - 24},
         }) {
        SCOPED_TRACE(c.name);
        layout.buttonRect = c.rect;
        // The width is the screen less 8 on each side, 400 - 16 = 384, whatever the button. The
        // height is what remains on the chosen side: below a button at 100 that is 800 - 140 - 16
        // = 644, above one at 600 it is 600 - 24 = 576.
        EXPECT_EQ(layout.maxSizeForChild(kScreen), QSizeF(384, c.height));
    }
}

// The menu reaches 16 past the button's outer edge and is then held inside the margin of 8 plus
// the padding. With 4 of padding on the left, x is at least 12: a button at 40 gives 40 - 16 = 24,
// one at 10 gives -6 and so 12. The left bound wins when both cannot hold: a 390 wide menu could
// start at 400 - 14 - 390 = -4 at most, yet stands at 12.
TEST(PopupMenuRouteLayoutTest, TheMenuOverhangsTheButtonAndIsClampedLeftFirst) {
    PopupMenuRouteLayout layout;
    layout.padding = QMarginsF(4, 0, 6, 0);
    struct Case {
        const char* name;
        QRectF rect;
        double menuWidth;
        double x;
    };
    for (const Case& c : {
             Case{"left, room enough", button(40, 10), 250, 24},
             Case{"left, 10 from the edge: -6 becomes the margin", button(10, 10), 250, 12},
             Case{"right, lined up with the outer edge", button(300, 10), 250, 300 + 40 - 250 + 16},
             Case{"right, past the right margin", button(356, 10), 250, 400 - 8 - 6 - 250},
             Case{"centre", button(180, 10), 250, 75},
             Case{"wider than the room: pinned to the left", button(180, 10), 390, 12},
         }) {
        SCOPED_TRACE(c.name);
        layout.buttonRect = c.rect;
        EXPECT_EQ(layout.positionForChild(kScreen, QSizeF(c.menuWidth, 100)).x(), c.x);
    }
}

// The gap is 5 and depends on the button's height alone. Below a button 40 high the menu starts at
// 100 + 40 + 5 = 145; at 44 high it touches the button at 144. In the lower half the menu's own
// height of 120 is taken off the button's top, and the gap with it.
TEST(PositionUtilsTest, FitYLeavesAGapOnlyUnderButtonsBelowFortyFourHigh) {
    const QRectF screen(QPointF(0, 0), kScreen);
    struct Case {
        const char* name;
        QRectF rect;
        double y;
    };
    for (const Case& c : {
             Case{"40 high, upper half", button(0, 100, 40, 40), 145},
             Case{"43.9 high, upper half", button(0, 100, 40, 43.9), 148.9},
             Case{"44 high, upper half", button(0, 100, 40, 44), 144},
             Case{"40 high, lower half", button(0, 600, 40, 40), 600 - 120 - 5},
             Case{"44 high, lower half", button(0, 600, 40, 44), 600 - 120},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(PositionUtils::fitY(c.rect, screen, 120), c.y);
    }
}

TEST(PositionUtilsTest, TheClosestSubScreenWinsAndTiesKeepTheFirst) {
    const QRectF left(0, 0, 200, 800);
    const QRectF right(210, 0, 190, 800);
    EXPECT_EQ(PositionUtils::closestScreen({left, right}, QPointF(300, 10)), right);
    EXPECT_EQ(PositionUtils::closestScreen({left, right}, QPointF(20, 10)), left);
    const QRectF same(0, 0, 200, 800);
    const QRectF mirrored(0, 0, 200, 800);
    // The point (200, 400) lies on the edge the two halves share, so both are at distance 0 and
    // the first in the list is kept.
    EXPECT_EQ(PositionUtils::closestScreen({left, QRectF(200, 0, 200, 800)}, QPointF(200, 400)),
              left);
    EXPECT_EQ(PositionUtils::closestScreen({same, mirrored}, QPointF(5, 5)), same);
    // With nothing to avoid, the whole screen is the one sub-screen.
    EXPECT_EQ(PositionUtils::subScreens(QRectF(QPointF(), kScreen), {}),
              QList<QRectF>{QRectF(QPointF(), kScreen)});

    // With a hinge the menu stays on the button's half.
    PopupMenuRouteLayout layout;
    // The hinge from 200 to 210 leaves halves of 200 and 190. The button at 212 is in the right
    // one, which is too narrow for a 250 wide menu, so the menu is pinned to that half's left edge
    // plus the margin of 8.
    layout.avoidBounds = {QRectF(200, 0, 10, 800)};
    layout.buttonRect = button(212, 10);
    EXPECT_EQ(layout.positionForChild(kScreen, QSizeF(250, 100)).x(), 210 + 8);
}

// A button that runs off the screen leaves no clear side for the menu, so a smaller anchor can
// stand in for it. With the bottom at 700 just 100 remains below, and the anchor is the strip from
// 700 to 800 - 30 = 770. With the bottom at 600 the 200 below are enough and the rectangle stays
// as it is. A top of -0.0 gives the same anchor as a top above the screen, though -0.0 < 0 is
// false in C++.
TEST(PositionUtilsTest, ALargeButtonGetsAnAnchorByWhereItsEdgesLie) {
    const QMarginsF padding(0, 20, 0, 30);
    struct Case {
        const char* name;
        QRectF rect;
        QRectF anchor;
    };
    for (const Case& c : {
             Case{"over both edges", QRectF(QPointF(10, -50), QPointF(50, 900)),
                  QRectF(QPointF(10, 520), QPointF(50, 600))},
             Case{"from -0 past the bottom", QRectF(QPointF(10, -0.0), QPointF(50, 900)),
                  QRectF(QPointF(10, 520), QPointF(50, 600))},
             Case{"top above, little room below", QRectF(QPointF(10, -100), QPointF(50, 700)),
                  QRectF(QPointF(10, 700), QPointF(50, 770))},
             Case{"top above, room below", QRectF(QPointF(10, -100), QPointF(50, 600)),
                  QRectF(QPointF(10, -100), QPointF(50, 600))},
             Case{"top inside, little room above", QRectF(QPointF(10, 50), QPointF(50, 900)),
                  QRectF(QPointF(10, 20), QPointF(50, 50))},
             Case{"top inside, room above", QRectF(QPointF(10, 200), QPointF(50, 1100)),
                  QRectF(QPointF(10, 200), QPointF(50, 1100))},
             Case{"bottom exactly at the screen's", QRectF(QPointF(10, -100), QPointF(50, 800)),
                  QRectF(QPointF(10, 20), QPointF(50, -100))},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PositionUtils::normalizeLargeRect(c.rect, kScreen, padding), c.anchor);
    }
}

// Fixed orders ignore the alignment. The automatic one reverses for every bottom alignment tried
// here, where the menu opens upwards, so that the first entry stays nearest the button.
TEST(PositionUtilsTest, TheItemsOrderReversesOnlyForUpwardsOrAnUpwardOpening) {
    const std::vector<int> entries{1, 2, 3};
    const std::vector<int> reversed{3, 2, 1};
    struct Case {
        PullDownMenuItemsOrder order;
        MenuAlignment alignment;
        std::vector<int> shown;
    };
    for (const Case& c : {
             Case{PullDownMenuItemsOrder::downwards, MenuAlignment::bottomLeft, entries},
             Case{PullDownMenuItemsOrder::upwards, MenuAlignment::topLeft, reversed},
             Case{PullDownMenuItemsOrder::automatic, MenuAlignment::topRight, entries},
             Case{PullDownMenuItemsOrder::automatic, MenuAlignment::bottomRight, reversed},
             Case{PullDownMenuItemsOrder::automatic, MenuAlignment::bottomCenter, reversed},
         }) {
        SCOPED_TRACE(toString(c.order).toStdString());
        EXPECT_EQ(PositionUtils::ordered(entries, c.order, c.alignment), c.shown);
    }
}

// The new layout is asked, with the old one as argument. Each copy below differs from the old
// layout in one compared property, so every true result has a single cause.
TEST(PopupMenuRouteLayoutTest, ItIsWorkedOutAgainWhenThePaddingBoundsOrButtonChange) {
    PopupMenuRouteLayout old;
    old.buttonRect = button(10, 10);
    old.avoidBounds = {QRectF(1, 1, 1, 1), QRectF(2, 2, 2, 2)};
    PopupMenuRouteLayout same = old;
    same.avoidBounds = {QRectF(2, 2, 2, 2), QRectF(1, 1, 1, 1)};
    // The offset differs as well, and the result is still false: a new offset alone does not ask
    // for a relayout.
    same.menuOffset = 30;
    EXPECT_FALSE(same.shouldRelayout(old)) << "bounds compare as sets";
    PopupMenuRouteLayout moved = old;
    moved.buttonRect = button(11, 10);
    EXPECT_TRUE(moved.shouldRelayout(old));
    PopupMenuRouteLayout padded = old;
    padded.padding = QMarginsF(0, 1, 0, 0);
    EXPECT_TRUE(padded.shouldRelayout(old));
    PopupMenuRouteLayout hinged = old;
    // One bound fewer makes a different set, although the remaining one was there before.
    hinged.avoidBounds = {QRectF(1, 1, 1, 1)};
    EXPECT_TRUE(hinged.shouldRelayout(old));
}

}  // namespace
}  // namespace tarnwell
