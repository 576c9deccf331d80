/*
 * Drives the drawer as a user and a caller would, with loads, closes, mouse drags and a resize,
 * and compares the states emitted with the size the sheet reaches. A call on the host changes the
 * state held by the bloc, and the view then animates towards the size of that state. A drag works
 * the other way round: the sheet snaps first and the size it reaches decides the state. Most
 * checks therefore wait until the sheet is still, while some look earlier on purpose to catch it
 * between the two.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <stdexcept>

#include "core/presentation/widgets/details_widget/details_widget_state_manager_registry.h"
#include "core/presentation/widgets/support/drawer_fixture.h"

namespace tarnwell::testing {

namespace {

using DrawerStates = std::vector<DrawerState>;

// Reads the text of the label named "details" in the page on show. With no container or no such
// label it gives an empty string, so a comparison fails instead of crashing.
QString detailsShownIn(const DrawerWidgetView* view) {
    auto* details = view->container() != nullptr
                        ? view->container()->findChild<QLabel*>(QStringLiteral("details"))
                        : nullptr;
    return details != nullptr ? details->text() : QString();
}

}  // namespace

class DrawerWidgetTest : public DrawerTest {};

TEST_F(DrawerWidgetTest, ALoadFromClosedRisesFromNothingToTheDefaultSize) {
    StateRecorder<DrawerBloc> recorder(*bloc());
    finish(host_->loadContent(std::make_shared<JobPage>(QStringLiteral("Job")), context_));
    // The load has finished but the event loop has not settled yet: the first state is out and the
    // sheet still has no height. Only after settle() does the default state follow and the rise
    // begin.
    EXPECT_EQ(recorder.states, DrawerStates{DrawerInitViewState()});
    EXPECT_DOUBLE_EQ(view_->sizeFraction(), 0.0);
    settle();
    EXPECT_EQ(recorder.states, (DrawerStates{DrawerInitViewState(), DrawerDefaultState()}));
    EXPECT_TRUE(view_->isAnimating());
    waitUntilStill();
    EXPECT_DOUBLE_EQ(view_->sizeFraction(), 0.4);
    // A fraction of 0.4 on a screen 800 pixels high gives 320. The sheet's lower edge stays on the
    // screen's lower edge.
    EXPECT_EQ(view_->height(), 320);
    EXPECT_EQ(view_->geometry().bottom(), screen_->rect().bottom());
    EXPECT_EQ(detailsShownIn(view_), QStringLiteral("details of Job"));
    EXPECT_TRUE(jobManager_->isDrawerActive());
}

TEST_F(DrawerWidgetTest, ALoadInTheDefaultViewShowsTheNewPageWithoutMovingTheSheet) {
    openAt(std::make_shared<JobPage>(QStringLiteral("First")));
    StateRecorder<DrawerBloc> recorder(*bloc());
    load(std::make_shared<FormPage>(QStringLiteral("Second")));
    // The drawer is already in the default state and an equal state would not be emitted, so the
    // reset comes between. Its own size is 0, but the sheet must not move towards it, as the next
    // checks show.
    EXPECT_EQ(recorder.states, (DrawerStates{DrawerResetState(), DrawerDefaultState()}));
    EXPECT_FALSE(view_->isAnimating());
    EXPECT_DOUBLE_EQ(view_->sizeFraction(), 0.4);
    EXPECT_EQ(detailsShownIn(view_), QStringLiteral("details of Second"));
    EXPECT_TRUE(formManager_->isDrawerActive());
    EXPECT_FALSE(jobManager_->isDrawerActive());
}

// The three blocks build on each other, each with a recorder of its own. The first opens a closed
// drawer straight to expanded. The second asks for expanded again and so needs a reset in between.
// The third asks for the collapsed view, yet a load opens in the default one; coming from
// expanded, that state is new and needs no reset.
TEST_F(DrawerWidgetTest, TheTargetViewDecidesWhereALoadOpens) {
    {
        StateRecorder<DrawerBloc> recorder(*bloc());
        openAt(std::make_shared<JobPage>(QStringLiteral("Job")), DrawerView::expandedView);
        EXPECT_EQ(recorder.states, DrawerStates{DrawerExpandedState()});
        EXPECT_DOUBLE_EQ(view_->sizeFraction(), 1.0);
    }
    {
        StateRecorder<DrawerBloc> recorder(*bloc());
        openAt(std::make_shared<JobPage>(QStringLiteral("Job")), DrawerView::expandedView);
        EXPECT_EQ(recorder.states, (DrawerStates{DrawerResetState(), DrawerExpandedState()}));
    }
    {
        StateRecorder<DrawerBloc> recorder(*bloc());
        openAt(std::make_shared<JobPage>(QStringLiteral("Job")), DrawerView::collapsedView);
        EXPECT_EQ(recorder.states, DrawerStates{DrawerDefaultState()});
        EXPECT_DOUBLE_EQ(view_->sizeFraction(), 0.4);
    }
}

// A released sheet goes to the nearest of 0.1, 0.4 and 1.0. From 0.65 it is 0.25 to the default
// size and 0.35 to full height, so it falls back to 0.4; from 0.75 full height is nearer. In the
// same way 0.3 returns to 0.4 and 0.2 drops to 0.1. Even a drag down to 0.0 ends collapsed, not
// closed.
TEST_F(DrawerWidgetTest, AReleasedDragSnapsAndTheSizeReachedDecidesTheState) {
    struct Case {
        DrawerView openIn;
        double releasedAt;
        DrawerState reached;
        double size;
    };
    const std::vector<Case> cases = {
        {DrawerView::defaultView, 0.45, DrawerDefaultState(), 0.4},
        {DrawerView::defaultView, 0.35, DrawerDefaultState(), 0.4},
        {DrawerView::defaultView, 0.65, DrawerDefaultState(), 0.4},
        {DrawerView::defaultView, 0.75, DrawerExpandedState(), 1.0},
        {DrawerView::defaultView, 0.95, DrawerExpandedState(), 1.0},
        {DrawerView::defaultView, 0.3, DrawerDefaultState(), 0.4},
        {DrawerView::defaultView, 0.2, DrawerCollapsedState(), 0.1},
        {DrawerView::defaultView, 0.12, DrawerCollapsedState(), 0.1},
        {DrawerView::defaultView, 0.0, DrawerCollapsedState(), 0.1},
        {DrawerView::expandedView, 0.9, DrawerExpandedState(), 1.0},
        {DrawerView::expandedView, 0.6, DrawerDefaultState(), 0.4},
    };
    for (const Case& each : cases) {
        const std::string name = "released at " + std::to_string(each.releasedAt);
        openAt(std::make_shared<JobPage>(QStringLiteral("Job")), each.openIn);
        dragTo(header(), each.releasedAt);
        waitUntilStill();
        EXPECT_EQ(bloc()->state(), each.reached) << name;
        EXPECT_DOUBLE_EQ(view_->sizeFraction(), each.size) << name;
        // The static copy has to follow the bloc, because the event for a resting size is chosen
        // by it.
        EXPECT_EQ(DrawerWidget::currentDrawerState(), each.reached) << name;
        // Back to where the next case starts.
        host_->closeWithoutTypeChecking(context_);
        waitUntilStill();
    }
}

TEST_F(DrawerWidgetTest, TheCollapsedStripShowsTheHeadersTopAndSnapsByWhereItIsReleased) {
    openAt(std::make_shared<JobPage>(QStringLiteral("Job"), 2));
    host_->collapsedDrawerDefault(context_);
    waitUntilStill();
    ASSERT_DOUBLE_EQ(view_->sizeFraction(), 0.1);
    // The strip shows the top of a whole header; the screen's edge cuts the rest.
    EXPECT_EQ(header()->height(), qRound(sl().get<DrawerHeightNotifier>()->height()));
    EXPECT_GT(header()->height(), view_->height());
    // 0.18 lies 0.08 from the collapsed size and 0.22 from the default one, so the strip falls
    // back. The later release at 0.3 is nearer to 0.4 and opens the default view.
    dragTo(header(), 0.18);
    waitUntilStill();
    EXPECT_EQ(bloc()->state(), DrawerCollapsedState());
    dragTo(header(), 0.3);
    waitUntilStill();
    EXPECT_EQ(bloc()->state(), DrawerDefaultState());
}

TEST_F(DrawerWidgetTest, ADragToFullHeightWhileClosingAddsNothing) {
    openAt(std::make_shared<JobPage>(QStringLiteral("Job")));
    host_->closeWithoutTypeChecking(context_);
    settle();
    ASSERT_TRUE(view_->isAnimating());
    StateRecorder<DrawerBloc> recorder(*bloc());
    dragTo(header(), 0.97);
    waitUntilStill();
    // The sheet does snap to full height, but in the close state a resting size of 1.0 adds no
    // event. Size and state therefore differ here, and the recorder stays empty.
    EXPECT_DOUBLE_EQ(view_->sizeFraction(), 1.0);
    EXPECT_EQ(bloc()->state(), DrawerCloseState());
    EXPECT_TRUE(recorder.states.empty());
}

TEST_F(DrawerWidgetTest, ACloseSlidesTheSheetToNothingAndKeepsThePage) {
    auto page = std::make_shared<JobPage>(QStringLiteral("Job"));
    openAt(page);
    EXPECT_TRUE(finish(host_->closeWithTypeChecking(context_, RootContainerType::of<JobPage>())));
    EXPECT_EQ(bloc()->state(), DrawerCloseState());
    // The close has reported success and the state has changed, but the sheet has not begun to
    // move: the slide needs the event loop, which runs in the wait below.
    EXPECT_DOUBLE_EQ(view_->sizeFraction(), 0.4);
    waitUntilStill();
    EXPECT_DOUBLE_EQ(view_->sizeFraction(), 0.0);
    EXPECT_EQ(host_->rootContainer(), page);
    EXPECT_TRUE(jobManager_->isDetailsWidgetInactive());
}

// The second page arrives while the sheet is still sliding down. What is left of the close must
// not take the new page with it, so the drawer has to end at its default size.
TEST_F(DrawerWidgetTest, ALoadDuringTheCloseAnimationKeepsItsPageOpen) {
    openAt(std::make_shared<JobPage>(QStringLiteral("First")));
    host_->closeWithoutTypeChecking(context_);
    settle();
    ASSERT_TRUE(view_->isAnimating());
    load(std::make_shared<JobPage>(QStringLiteral("Second")));
    waitUntilStill();
    EXPECT_EQ(bloc()->state(), DrawerDefaultState());
    EXPECT_DOUBLE_EQ(view_->sizeFraction(), 0.4);
    EXPECT_EQ(detailsShownIn(view_), QStringLiteral("details of Second"));
}

TEST_F(DrawerWidgetTest, ACloseDuringADragEndsTheDragAndCloses) {
    openAt(std::make_shared<JobPage>(QStringLiteral("Job")));
    QWidget* handle = header();
    const QPoint pressed = handle->rect().center();
    // The drag is made of single mouse events, because the close has to fall between two moves
    // while the button is still down. The move and release after it must no longer lift the sheet.
    QTest::mousePress(handle, Qt::LeftButton, {}, pressed);
    QTest::mouseMove(handle, pressed - QPoint(0, 80));
    host_->closeWithoutTypeChecking(context_);
    QTest::mouseMove(handle, pressed - QPoint(0, 200));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, pressed - QPoint(0, 200));
    waitUntilStill();
    EXPECT_EQ(bloc()->state(), DrawerCloseState());
    EXPECT_DOUBLE_EQ(view_->sizeFraction(), 0.0);
}

TEST_F(DrawerWidgetTest, AtFullHeightTheContentScrollsAndADownwardDragAtItsTopLowersTheSheet) {
    openAt(std::make_shared<JobPage>(QStringLiteral("Job"), 0, 3000), DrawerView::expandedView);
    QScrollArea* scroll = view_->container()->scrollArea();
    QWidget* content = scroll->viewport();
    // The target lies 200 pixels above full height. The sheet cannot grow past 1.0, so those
    // pixels scroll the content instead.
    dragTo(content, 1.0 + 200.0 / screen_->height());
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 200);
    EXPECT_DOUBLE_EQ(view_->sizeFraction(), 1.0);
    // Back at the top of the content, a downward drag has nothing left to scroll and lowers the
    // sheet. Released at 0.5, it is nearer to 0.4 than to 1.0.
    scroll->verticalScrollBar()->setValue(0);
    dragTo(content, 0.5);
    waitUntilStill();
    EXPECT_EQ(bloc()->state(), DrawerDefaultState());
}

TEST_F(DrawerWidgetTest, AResizedScreenKeepsTheSheetsFraction) {
    openAt(std::make_shared<JobPage>(QStringLiteral("Job")));
    host_->collapsedDrawerDefault(context_);
    settle();
    ASSERT_TRUE(view_->isAnimating());
    // Resized in the middle of the slide to the collapsed size. The target is a fraction, so the
    // sheet ends at 0.1 of the new height, which is 60 of 600 pixels.
    root_->resize(390, 600);
    waitUntilStill();
    EXPECT_DOUBLE_EQ(view_->sizeFraction(), 0.1);
    EXPECT_EQ(view_->height(), 60);
    EXPECT_EQ(view_->geometry().bottom(), screen_->rect().bottom());
}

TEST_F(DrawerWidgetTest, BackReloadsInTheViewTheDrawerIsIn) {
    openAt(std::make_shared<JobPage>(QStringLiteral("Job")));
    host_->collapsedDrawerDefault(context_);
    waitUntilStill();
    {
        StateRecorder<DrawerBloc> recorder(*bloc());
        EXPECT_TRUE(finish(host_->backToLoadPreviousContent(
            std::make_shared<JobPage>(QStringLiteral("Back")), context_)));
        waitUntilStill();
        // From the collapsed strip the page comes back in the default view, as a load aimed at the
        // collapsed view does. The expanded drawer below stays expanded and needs a reset to emit
        // that state again.
        EXPECT_EQ(recorder.states, DrawerStates{DrawerDefaultState()});
    }
    bloc()->add(DrawerEvent::DragToExpandedDrawerEvent);
    waitUntilStill();
    {
        StateRecorder<DrawerBloc> recorder(*bloc());
        EXPECT_TRUE(finish(host_->backToLoadPreviousContent(
            std::make_shared<JobPage>(QStringLiteral("Back")), context_)));
        waitUntilStill();
        EXPECT_EQ(recorder.states, (DrawerStates{DrawerResetState(), DrawerExpandedState()}));
    }
}

TEST_F(DrawerWidgetTest, ATypedCloseActsOnlyForAKindOpenInTheDrawerAndThatTheCallbackAllows) {
    // A job open in a window only.
    auto window = std::make_shared<WindowWidget>();
    openAt(std::make_shared<FormPage>(QStringLiteral("Form")));
    finish(window->loadContent(std::make_shared<JobPage>(QStringLiteral("Job")), context_));
    // The job is open, but in the window, so the drawer refuses to close for that type and leaves
    // both the form and the job as they are.
    EXPECT_FALSE(finish(host_->closeWithTypeChecking(context_, RootContainerType::of<JobPage>())));
    EXPECT_EQ(bloc()->state(), DrawerDefaultState());
    EXPECT_TRUE(jobManager_->isWindowActive());

    struct Case {
        const char* name;
        DrawerWidget::DetailsWidgetOnClose onClose;
        bool closed;
    };
    const std::vector<Case> cases = {
        {"says no",
         [](QWidget*, std::shared_ptr<IDetailsWidget>) -> QCoro::Task<bool> { co_return false; },
         false},
        {"throws",
         [](QWidget*, std::shared_ptr<IDetailsWidget>) -> QCoro::Task<bool> {
             // The co_return after the throw makes this lambda a coroutine, so the exception is
             // carried by the task and appears when it is awaited, not when the callback is
             // called.
             throw std::runtime_error("refused");
             co_return true;
         },
         false},
        {"says yes",
         [](QWidget*, std::shared_ptr<IDetailsWidget>) -> QCoro::Task<bool> { co_return true; },
         true},
    };
    for (const Case& each : cases) {
        // Each case has a drawer with its own callback, but it drives the same bloc as the
        // fixture's host. A refusal or an exception leaves the form open, and the next case loads
        // over it.
        auto guarded = std::make_shared<DrawerWidget>(nullptr, each.onClose);
        finish(guarded->loadContent(std::make_shared<FormPage>(QStringLiteral("Form")), context_));
        waitUntilStill();
        EXPECT_EQ(
            finish(guarded->closeWithTypeChecking(context_, RootContainerType::of<FormPage>())),
            each.closed)
            << each.name;
        EXPECT_EQ(bloc()->state() == DrawerCloseState(), each.closed) << each.name;
        EXPECT_EQ(formManager_->isDrawerActive(), !each.closed) << each.name;
    }
}

}  // namespace tarnwell::testing
