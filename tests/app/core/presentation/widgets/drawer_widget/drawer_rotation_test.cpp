/*
 * Checks that an open page follows the device when it turns: from the drawer in portrait to the
 * window in landscape, and back. The fixture keeps both hosts alive at once, turnTo() changes the
 * layout, and rotated() then asks for the host that fits it, which also moves the page. The
 * managers for jobs and forms tell which host holds an open page of their kind, so the tests check
 * them along with the drawer's state and the window's frame.
 */
#include <gtest/gtest.h>

#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/support/drawer_fixture.h"
#include "core/presentation/widgets/window/window_state.h"

namespace tarnwell::testing {

class DrawerRotationTest : public DrawerTest {
protected:
    static constexpr QSize kTabletPortrait{800, 1200};
    static constexpr QSize kTabletLandscape{1200, 800};

    void SetUp() override {
        DrawerTest::SetUp();
        root_->resize(kTabletPortrait);
        settle();
        window_ = std::make_shared<WindowWidget>();
        windowView_ = placeView(window_);
    }

    // The window's view gets the root's new rectangle by hand, so both layouts fill the same area.
    // Turning alone moves no page; a test calls rotated() afterwards for that.
    void turnTo(QSize size) {
        root_->resize(size);
        windowView_->setGeometry(root_->rect());
        settle();
    }

    std::shared_ptr<IDetailsWidget> rotated() {
        return IDetailsWidget::getRotatedDetailsWidget(context_, host_, window_);
    }

    std::shared_ptr<WindowWidget> window_;
    WindowWidgetView* windowView_ = nullptr;
};

TEST_F(DrawerRotationTest, TurningToLandscapeMovesTheDrawersPageIntoTheWindow) {
    openAt(std::make_shared<JobPage>(QStringLiteral("Job")));
    // The form was open in the drawer once and is closed again, so only the job may move to the
    // window and the form must stay inactive.
    formManager_->openDrawerStateUpdate();
    formManager_->closeDetailsWidgetStateUpdate();
    turnTo(kTabletLandscape);
    EXPECT_EQ(rotated(), window_);
    waitUntilStill();
    EXPECT_EQ(bloc()->state(), DrawerCloseState());
    ASSERT_NE(window_->rootContainer(), nullptr);
    // The page in the window is an object of its own with the same type, not the one the drawer
    // still holds.
    EXPECT_NE(window_->rootContainer(), host_->rootContainer());
    EXPECT_EQ(window_->rootContainer()->type(), RootContainerType::of<JobPage>());
    EXPECT_TRUE(jobManager_->isWindowActive());
    EXPECT_FALSE(jobManager_->isDrawerActive());
    EXPECT_TRUE(formManager_->isDetailsWidgetInactive());
    EXPECT_TRUE(showsFrame(windowView_));
}

TEST_F(DrawerRotationTest, TurningToPortraitOpensTheClosedDrawerExpandedWithTheWindowsPage) {
    turnTo(kTabletLandscape);
    finish(window_->loadContent(std::make_shared<FormPage>(QStringLiteral("Form")), context_));
    turnTo(kTabletPortrait);
    EXPECT_EQ(rotated(), host_);
    waitUntilStill();
    EXPECT_EQ(bloc()->state(), DrawerExpandedState());
    EXPECT_DOUBLE_EQ(view_->sizeFraction(), 1.0);
    ASSERT_NE(host_->rootContainer(), nullptr);
    EXPECT_EQ(host_->rootContainer()->type(), RootContainerType::of<FormPage>());
    EXPECT_TRUE(formManager_->isDrawerActive());
    EXPECT_FALSE(formManager_->isWindowActive());
    EXPECT_FALSE(showsFrame(windowView_));
}

// Unlike a closed drawer, which opens expanded, a drawer resting at its default or collapsed size
// keeps that view when the page comes back to it.
TEST_F(DrawerRotationTest, TurningToPortraitKeepsTheDrawersDefaultOrCollapsedView) {
    struct Case {
        DrawerEvent before;
        DrawerState after;
    };
    for (const Case& each :
         {Case{DrawerEvent::DragToDefaultDrawerEvent, DrawerDefaultState()},
          Case{DrawerEvent::DragToCollapsedDrawerEvent, DrawerCollapsedState()}}) {
        // No call to rotated() follows this turn, so the drawer keeps its state until the event
        // below sets the view for this case.
        turnTo(kTabletLandscape);
        finish(window_->loadContent(std::make_shared<JobPage>(QStringLiteral("Job")), context_));
        // The drawer was left in this view before the window opened.
        bloc()->add(each.before);
        waitUntilStill();
        turnTo(kTabletPortrait);
        // Called for its effect on the drawer; the host it returns is checked in the other tests.
        rotated();
        waitUntilStill();
        EXPECT_EQ(bloc()->state(), each.after) << drawerStateName(each.after).toStdString();
        EXPECT_TRUE(jobManager_->isDrawerActive());
    }
}

TEST_F(DrawerRotationTest, TurningWithNoPanelOpenReturnsTheNewLayoutsHostAndChangesNothing) {
    // Listens from before the first turn, so a state emitted by either turn would show up at the
    // end.
    StateRecorder<DrawerBloc> recorder(*bloc());
    turnTo(kTabletLandscape);
    EXPECT_EQ(rotated(), window_);
    turnTo(kTabletPortrait);
    EXPECT_EQ(rotated(), host_);
    settle();
    EXPECT_TRUE(recorder.states.empty());
    EXPECT_TRUE(jobManager_->isDetailsWidgetInactive());
    EXPECT_TRUE(formManager_->isDetailsWidgetInactive());
    EXPECT_EQ(window_->rootContainer(), nullptr);
    EXPECT_EQ(host_->rootContainer(), nullptr);
}

TEST_F(DrawerRotationTest, ForceCloseClosesTheHostOfTheCurrentLayout) {
    openAt(std::make_shared<JobPage>(QStringLiteral("Job")));
    IDetailsWidget::forceCloseAllDetailsWidgetWithoutTypeChecking(context_);
    waitUntilStill();
    EXPECT_EQ(bloc()->state(), DrawerCloseState());
    EXPECT_TRUE(jobManager_->isDetailsWidgetInactive());

    turnTo(kTabletLandscape);
    finish(window_->loadContent(std::make_shared<JobPage>(QStringLiteral("Job")), context_));
    // Makes sure the frame is on show first, so that finding it gone after the close proves
    // something.
    ASSERT_TRUE(showsFrame(windowView_));
    IDetailsWidget::forceCloseAllDetailsWidgetWithoutTypeChecking(context_);
    settle();
    EXPECT_EQ(windowCubit()->state().kind(), WindowState::Kind::closeAll);
    EXPECT_FALSE(showsFrame(windowView_));
    EXPECT_TRUE(jobManager_->isDetailsWidgetInactive());
}

}  // namespace tarnwell::testing
