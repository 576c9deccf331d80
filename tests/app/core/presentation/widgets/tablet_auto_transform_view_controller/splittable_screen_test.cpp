/*
 * Checks how the splittable screen lays out its three panels for each split-screen state, on a
 * root of 1000 by 700 pixels unless a test turns it. The tests change state through the cubit that
 * the root provides, then set the slide's clock by hand and compare panel edges, margins and host
 * views, so no test waits for real time. They cover the resting layouts, the views kept or
 * replaced, a slide turned halfway, and portrait, where the job list alone is shown.
 */
#include "core/presentation/widgets/tablet_auto_transform_view_controller/splittable_screen.h"

#include <gtest/gtest.h>

#include <QEasingCurve>
#include <QLabel>
#include <QLayout>
#include <QVariantAnimation>

#include "core/presentation/widgets/tablet_auto_transform_view_controller/cubit/split_screen_cubit.h"
#include "core/presentation/widgets/window/window_widget_view.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"

namespace tarnwell {
namespace {

// The horizontal extent of a panel, with right as the first pixel past it, so that neighbours
// share a number: 0 to 600, then 600 to 1000.
struct Span {
    int left;
    int right;
    bool operator==(const Span&) const = default;
};

void PrintTo(const Span& span, std::ostream* out) {
    *out << span.left << "–" << span.right;
}

class SplittableScreenTest : public testing::WindowFrameworkTest {
protected:
    void SetUp() override {
        // Must come first: it makes root_ and provides the holders that the screen and the cubit
        // lookup below depend on.
        WindowFrameworkTest::SetUp();
        list_ = new QLabel(QStringLiteral("jobs"));
        screen_ = new SplittableScreen(list_, root_.get());
        screen_->setGeometry(root_->rect());
        screen_->show();
        cubit_ = SplitScreenCubit::of(screen_);
    }

    static Span spanOf(const QWidget* panel) {
        // Adds the width to the left edge because QRect::right() gives one less: a panel at 600
        // that is 400 wide ends at 1000, not 999.
        return {panel->geometry().left(), panel->geometry().left() + panel->geometry().width()};
    }
    std::array<Span, 3> spans() const {
        return {spanOf(screen_->panelOne()), spanOf(screen_->panelTwo()),
                spanOf(screen_->panelThree())};
    }
    // Sets the clock directly, without the event loop. At 500, the full length, the slide reaches
    // its end and stops.
    void slideTo(int milliseconds) { screen_->slide()->setCurrentTime(milliseconds); }
    // The share of the way a slide has gone after this time.
    double eased(int milliseconds) const {
        // Uses the slide's own curve, so the expected positions hold whichever curve it has. The
        // divisor is a floating-point number because 250 / 500 in whole numbers would be 0.
        return screen_->slide()->easingCurve().valueForProgress(milliseconds / 500.0);
    }
    WindowWidgetView* hostViewIn(const QWidget* panel) const {
        // Looks at direct children only, so a view nested deeper in the panel's content is not
        // mistaken for the panel's own.
        return panel->findChild<WindowWidgetView*>(QString(), Qt::FindDirectChildrenOnly);
    }

    std::shared_ptr<WindowWidget> details_ =
        std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
    std::shared_ptr<WindowWidget> form_ =
        std::make_shared<WindowWidget>(WindowWidgetType::splitWindow);
    QLabel* list_ = nullptr;
    SplittableScreen* screen_ = nullptr;
    std::shared_ptr<SplitScreenCubit> cubit_;
};

TEST_F(SplittableScreenTest, PanelsTakeTheirSharesOfAThousandPixels) {
    struct Case {
        std::string name;
        std::function<void()> show;
        std::array<Span, 3> spans;
    };
    // The cases run in order on one screen, each sliding on from the one before. Panel one is 1000
    // wide alone and 600 beside panel two, which is 400; panel three is 600. Panels not on show
    // keep their width and wait outside the 0 to 1000 range.
    const std::vector<Case> cases = {
        {"panel one alone",
         [&] { cubit_->displayPanelOneFullScreen(); },
         {Span{0, 1000}, Span{1000, 1400}, Span{1000, 1600}}},
        {"the job list and the job's details",
         [&] { cubit_->displayPanelOnePanelTwo(details_); },
         {Span{0, 600}, Span{600, 1000}, Span{1000, 1600}}},
        {"the job's details and a form",
         [&] { cubit_->displayPanelTwoPanelThree(form_, details_); },
         {Span{-1000, -400}, Span{0, 400}, Span{400, 1000}}},
        {"back to panel one alone",
         [&] { cubit_->displayPanelOneFullScreen(); },
         {Span{0, 1000}, Span{1000, 1400}, Span{1000, 1600}}},
    };
    EXPECT_EQ(spans()[0], (Span{0, 1000})) << "the initial state";
    for (const Case& each : cases) {
        each.show();
        slideTo(500);
        EXPECT_EQ(spans(), each.spans) << each.name;
        EXPECT_EQ(screen_->panelOne()->height(), 700) << each.name;
    }
}

TEST_F(SplittableScreenTest, EachPanelHoldsItsHostWithTheMarginsOfTheState) {
    EXPECT_EQ(list_->parentWidget(), screen_->panelOne());
    EXPECT_EQ(screen_->panelOne()->layout()->contentsMargins(), QMargins(24, 0, 24, 0));
    EXPECT_EQ(hostViewIn(screen_->panelTwo()), nullptr);

    cubit_->displayPanelOnePanelTwo(details_);
    WindowWidgetView* detailsView = hostViewIn(screen_->panelTwo());
    ASSERT_NE(detailsView, nullptr);
    EXPECT_EQ(detailsView->host(), details_);
    // No left margin here, since panel one already leaves 24 on its right: the gap between the two
    // is 24 and not 48. When panel two becomes the leftmost, it gets a left margin of its own.
    EXPECT_EQ(screen_->panelTwo()->layout()->contentsMargins(), QMargins(0, 0, 24, 0));

    // The host given first is the one on the right.
    cubit_->displayPanelTwoPanelThree(form_, details_);
    EXPECT_EQ(hostViewIn(screen_->panelTwo()), detailsView) << "the same host keeps its view";
    ASSERT_NE(hostViewIn(screen_->panelThree()), nullptr);
    EXPECT_EQ(hostViewIn(screen_->panelThree())->host(), form_);
    EXPECT_EQ(screen_->panelTwo()->layout()->contentsMargins(), QMargins(24, 0, 24, 0));
    EXPECT_EQ(screen_->panelThree()->layout()->contentsMargins(), QMargins(0, 0, 24, 0));

    // The same hosts change sides, so each panel has to show the other one. Settling runs deferred
    // deletions first, so that a replaced view is not the one found.
    cubit_->displayPanelTwoPanelThree(details_, form_);
    settle();
    EXPECT_EQ(hostViewIn(screen_->panelTwo())->host(), form_);
    EXPECT_EQ(hostViewIn(screen_->panelThree())->host(), details_);

    cubit_->displayPanelOneFullScreen();
    settle();
    EXPECT_EQ(hostViewIn(screen_->panelTwo()), nullptr);
    EXPECT_EQ(hostViewIn(screen_->panelThree()), nullptr);
}

TEST_F(SplittableScreenTest, ANewStateMidSlideContinuesFromWherePanelsAre) {
    cubit_->displayPanelOnePanelTwo(details_);
    slideTo(250);
    // Panel one shrinks from 1000 to 600, so its edge has gone the eased share of 400 pixels; a
    // share of 0.5 would put it at 800.
    const int halfway = qRound(1000 - 400 * eased(250));
    EXPECT_EQ(spans()[0], (Span{0, halfway}));
    EXPECT_EQ(spans()[1].left, halfway);

    cubit_->displayPanelOneFullScreen();
    EXPECT_EQ(spans()[0], (Span{0, halfway})) << "no jump when the slide turns";
    slideTo(250);
    // The way back starts at halfway and not at 600. With halfway at 800 and a share of 0.5, the
    // edge would be at 900.
    const int back = qRound(halfway + (1000 - halfway) * eased(250));
    EXPECT_EQ(spans()[0], (Span{0, back}));
    EXPECT_EQ(spans()[1].left, back);
    slideTo(500);
    EXPECT_EQ(spans()[0], (Span{0, 1000}));
    EXPECT_EQ(spans()[1], (Span{1000, 1400}));
    EXPECT_EQ(screen_->slide()->state(), QAbstractAnimation::Stopped);
}

TEST_F(SplittableScreenTest, InPortraitTheJobListFillsTheScreenWhateverTheState) {
    cubit_->displayPanelTwoPanelThree(form_, details_);
    slideTo(500);
    root_->resize(700, 1000);
    // No layout holds the screen in the root, so its geometry has to be set again after each
    // resize.
    screen_->setGeometry(root_->rect());
    EXPECT_EQ(screen_->panelOne()->geometry(), QRect(0, 0, 700, 1000));
    EXPECT_EQ(screen_->panelOne()->layout()->contentsMargins(), QMargins());
    EXPECT_FALSE(screen_->panelTwo()->isVisible());
    EXPECT_FALSE(screen_->panelThree()->isVisible());

    // In portrait a new state starts no slide and moves nothing on screen, but it is remembered
    // for the return to landscape.
    cubit_->displayPanelOnePanelTwo(details_);
    EXPECT_EQ(screen_->slide()->state(), QAbstractAnimation::Stopped);
    EXPECT_EQ(screen_->panelOne()->geometry(), QRect(0, 0, 700, 1000));

    root_->resize(1000, 700);
    screen_->setGeometry(root_->rect());
    // The spans are those of the state set during portrait, not of the earlier one, and they are
    // final at once: the clock is not moved here.
    EXPECT_EQ(spans(), (std::array<Span, 3>{Span{0, 600}, Span{600, 1000}, Span{1000, 1600}}));
    EXPECT_TRUE(screen_->panelTwo()->isVisible());
    EXPECT_EQ(screen_->panelOne()->layout()->contentsMargins(), QMargins(24, 0, 24, 0));
}

}  // namespace
}  // namespace tarnwell
