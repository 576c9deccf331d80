/*
 * Checks the buttons in a page's header and the row of action buttons: their glyph, colour, size
 * and spacing at several window sizes, and what a press does. The tests size the root first and
 * then show a button in it, since the expected sizes depend on the window. One notifier, fetched
 * from the service locator, links the buttons to the state of the job panel: while it is not
 * actionable, the split screen's close button shows an inert button inside itself. The job form's
 * close button makes it actionable again after its callback has run.
 */
#include "core/presentation/widgets/figma/i_close_button.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/presentation/widgets/figma/arrow_back_button.h"
#include "core/presentation/widgets/figma/default_close_button.h"
#include "core/presentation/widgets/figma/figma_icon_button.h"
#include "core/presentation/widgets/figma/i_action_button.h"
#include "core/presentation/widgets/figma/inactive_close_button.h"
#include "core/presentation/widgets/figma/job_form_close_button.h"
#include "core/presentation/widgets/figma/splittable_screen_close_button.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::finish;
using testing::JobPage;

// The pixel count in the glyph test repeats the red and blue parts of this colour as plain
// numbers, so a new accent has to be entered there too.
const QColor kAccentColour(0x78, 0x27, 0xFF);
const QColor kGreyColour(0xB6, 0xB6, 0xB6);
const QSize kTabletLandscape(1000, 700);
const QSize kTabletPortrait(800, 1280);
const QSize kPhone(412, 860);

class HeaderButtonsTest : public testing::WindowFrameworkTest {
protected:
    // Shows the view in the root at the size of a device class.
    template <typename View>
    View* show(View* view, QSize window) {
        // The root gets its size before the view joins it. Qt hides a widget when its parent is
        // set, so show() has to come after setParent.
        root_->resize(window);
        view->setParent(context_);
        view->show();
        settle();
        return view;
    }

    // Fetches the notifier from the locator, so that a change made by a test reaches the buttons,
    // which are not handed it in their constructors.
    std::shared_ptr<ActionableDetailsWidgetNotifier> notifier() const {
        return sl().get<ActionableDetailsWidgetNotifier>();
    }
};

// Seven rows run through one body. The inactive kind is given a callback like the others, so its
// count of 0 shows that a press is swallowed and not merely that nothing was connected.
TEST_F(HeaderButtonsTest, EachCloseKindHasItsColourSizeAndPress) {
    struct Case {
        std::string name;
        std::function<ICloseButton*(ICloseButton::OnPressed)> make;
        QSize window;
        QColor colour;
        int size;
        bool pressable;
    };
    // This lambda and the two after it give the three constructors one signature, so they fit the
    // same field of the table.
    auto makeDefault = [](ICloseButton::OnPressed pressed) {
        return new DefaultCloseButton(std::move(pressed));
    };
    auto makeInactive = [](ICloseButton::OnPressed pressed) {
        return new InactiveCloseButton(std::move(pressed));
    };
    auto makeJobForm = [](ICloseButton::OnPressed pressed) {
        return new JobFormCloseButton(std::move(pressed));
    };
    // The default kind grows from 24 to 28 on a tablet in portrait, while the job form's stays at
    // 24 there.
    const std::vector<Case> cases = {
        {"default, tablet in landscape", makeDefault, kTabletLandscape, kAccentColour, 24, true},
        {"default, tablet in portrait", makeDefault, kTabletPortrait, kAccentColour, 28, true},
        {"default, phone", makeDefault, kPhone, kAccentColour, 24, true},
        {"inactive, tablet in landscape", makeInactive, kTabletLandscape, kGreyColour, 24, false},
        {"inactive, tablet in portrait", makeInactive, kTabletPortrait, kGreyColour, 28, false},
        {"job form, tablet in landscape", makeJobForm, kTabletLandscape, kAccentColour, 24, true},
        {"job form, tablet in portrait", makeJobForm, kTabletPortrait, kAccentColour, 24, true},
    };
    for (const Case& each : cases) {
        int presses = 0;
        QWidget* pressedWith = nullptr;
        // The callback refers to variables of this pass of the loop, so the button is deleted
        // before the pass ends.
        ICloseButton* button = show(each.make([&](QWidget* context) {
            ++presses;
            pressedWith = context;
        }),
                                    each.window);
        auto* icon = button->findChild<FigmaIconButton*>();
        ASSERT_NE(icon, nullptr) << each.name;
        EXPECT_EQ(icon->glyph(), FigmaIconButton::kClose) << each.name;
        EXPECT_EQ(icon->color(), each.colour) << each.name;
        EXPECT_EQ(icon->glyphSize(), each.size) << each.name;
        EXPECT_EQ(button->sizeHint(), QSize(each.size, each.size)) << each.name << ": no padding";
        icon->click();
        EXPECT_EQ(presses, each.pressable ? 1 : 0) << each.name;
        if (each.pressable) {
            // The callback receives the close button itself, not the icon inside it that was
            // clicked.
            EXPECT_EQ(pressedWith, button) << each.name;
        }
        delete button;
    }
}

// Pins the order: the callback still finds the panel not actionable, and it is released
// afterwards. The flag starts as true, so the test also fails if the callback never runs.
TEST_F(HeaderButtonsTest, TheJobFormCloseButtonFreesTheJobPanelAfterItsCallback) {
    notifier()->inactionDetailsWidget();
    bool actionableDuringCallback = true;
    auto* button = show(new JobFormCloseButton([&](QWidget*) {
                            actionableDuringCallback = notifier()->isActionable();
                        }),
                        kTabletLandscape);
    button->icon()->click();
    EXPECT_FALSE(actionableDuringCallback);
    EXPECT_TRUE(notifier()->isActionable());
}

TEST_F(HeaderButtonsTest, TheSplitScreenCloseButtonFollowsTheNotifierAtOnce) {
    int presses = 0;
    auto* button = show(new SplittableScreenCloseButton([&presses](QWidget*) { ++presses; }),
                        kTabletLandscape);
    // Looks the icon up anew each time, because the button inside is replaced with every change of
    // the notifier and a kept pointer would go stale.
    auto shownIcon = [button] {
        return button->shown()->findChild<FigmaIconButton*>();
    };
    ASSERT_NE(dynamic_cast<DefaultCloseButton*>(button->shown()), nullptr);
    shownIcon()->click();
    EXPECT_EQ(presses, 1);

    // No settle() follows, so the swap has to happen within this call.
    notifier()->inactionDetailsWidget();
    ASSERT_NE(dynamic_cast<InactiveCloseButton*>(button->shown()), nullptr);
    EXPECT_EQ(shownIcon()->color(), kGreyColour);
    shownIcon()->click();
    EXPECT_EQ(presses, 1) << "inert while the form is open";

    notifier()->actionDetailsWidget();
    ASSERT_NE(dynamic_cast<DefaultCloseButton*>(button->shown()), nullptr);
    shownIcon()->click();
    EXPECT_EQ(presses, 2);
    // Replaced buttons may still wait for their deletion, so the count is taken after settling.
    // The outer button is not among its own children, which leaves the one now shown.
    settle();
    EXPECT_EQ(button->findChildren<ICloseButton*>().size(), 1) << "the replaced buttons are gone";
}

// The arrow follows the same sizes as the default close button: 24 in landscape and 28 in
// portrait.
TEST_F(HeaderButtonsTest, TheBackArrowIsTheAccentGlyphOfTheLayoutsSize) {
    for (const auto& [window, size] : {std::pair{kTabletLandscape, 24}, {kTabletPortrait, 28}}) {
        int presses = 0;
        auto* arrow = show(new ArrowBackButton([&presses] { ++presses; }), window);
        EXPECT_EQ(arrow->icon()->glyph(), FigmaIconButton::kArrowBackIos);
        EXPECT_EQ(arrow->icon()->color(), kAccentColour);
        EXPECT_EQ(arrow->sizeHint(), QSize(size, size));
        arrow->icon()->click();
        EXPECT_EQ(presses, 1);
        delete arrow;
    }
}

TEST_F(HeaderButtonsTest, TheGlyphsAreDrawnFromTheAssetFolder) {
    for (const QString& glyph : {FigmaIconButton::kClose, FigmaIconButton::kArrowBackIos}) {
        auto* icon = show(new FigmaIconButton(glyph, kAccentColour, 24, 28), kTabletLandscape);
        const QImage drawn = icon->grab().toImage();
        int accent = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QColor pixel = drawn.pixelColor(x, y);
                // Adds 1 for a nearly opaque pixel with the accent's red and blue, which leaves
                // out the blended edges. A glyph that fails to load draws nothing and stays below
                // the limit.
                accent += pixel.alpha() > 200 && pixel.red() == 0x78 && pixel.blue() == 0xFF;
            }
        }
        EXPECT_GT(accent, 10) << glyph.toStdString();
        delete icon;
    }
}

// Checks the spacing twice, first as the cells computed for the row and then as the positions of
// the widgets in the band.
TEST_F(HeaderButtonsTest, ActionButtonsShareTheRowWithTheGapOfTheLayout) {
    struct Case {
        std::string name;
        QSize window;
        int gap;
    };
    const std::vector<Case> cases = {
        {"tablet in portrait", kTabletPortrait, 16},
        {"phone", kPhone, 8},
        {"tablet in landscape", kTabletLandscape, 8},
    };
    for (const Case& each : cases) {
        root_->resize(each.window);
        auto host = std::make_shared<WindowWidget>();
        WindowWidgetView* view = placeView(host);
        auto page = std::make_shared<JobPage>(QStringLiteral("Job 7"), 3);
        finish(host->loadContent(page, context_));
        settle();

        const QList<ActionButtonCell> cells =
            IActionButton::expandActionButtonList(page->actionButtons(), context_);
        // Three buttons give three cells. The count is asserted because the lines below index into
        // the list.
        ASSERT_EQ(cells.size(), 3) << each.name;
        EXPECT_EQ(cells[0], (ActionButtonCell{page->actionButtons()[0], each.gap})) << each.name;
        EXPECT_EQ(cells[1].trailingGap, each.gap) << each.name;
        EXPECT_EQ(cells[2].trailingGap, 0) << each.name;

        const QList<QWidget*> buttons = page->actionButtons();
        auto* band = view->frame()->findChild<QWidget*>(QStringLiteral("actionButtonSection"));
        ASSERT_NE(band, nullptr);
        for (int index = 1; index < 3; ++index) {
            // Three equal shares of a width that does not divide by three differ by a pixel, hence
            // the tolerance.
            EXPECT_NEAR(buttons[index]->width(), buttons[0]->width(), 1) << each.name;
            // QRect's right() is the last column inside the rectangle, so 1 more is taken off. A
            // button at 16 that is 100 wide ends at 115, and with the next one at 124 the gap is
            // 124 - 115 - 1 = 8.
            EXPECT_EQ(
                buttons[index]->geometry().left() - buttons[index - 1]->geometry().right() - 1,
                each.gap)
                << each.name;
        }
        // The last button ends 16 before the edge of the band: in a band 400 wide its last column
        // is 383.
        EXPECT_EQ(buttons[2]->geometry().right(), band->width() - 16 - 1)
            << each.name << ": nothing after the last";
        delete view;
    }
    // A page without action buttons gets an empty row and no stray gap.
    EXPECT_TRUE(IActionButton::expandActionButtonList({}, context_).isEmpty());
}

}  // namespace
}  // namespace tarnwell
