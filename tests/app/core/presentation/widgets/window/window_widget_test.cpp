/*
 * Drives window hosts through loads, closes, returns, rotation and cloning, and checks the frame
 * in the view, the page the host keeps and the active flags of the page managers. Hosts do not
 * stand alone: loads and closes go out as states of one window cubit that the placed views share,
 * while job pages and form pages each have a manager of their own. Loads and checked closes are
 * coroutines that finish runs to their end; the unchecked close is called plainly. The small
 * coroutines at the top play close callbacks that answer, fail or delete the widget that asked.
 */
#include "core/presentation/widgets/window/window_widget.h"

#include <gtest/gtest.h>

#include <QCoroTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/presentation/widgets/details_widget/unsupported_operation_error.h"
#include "core/presentation/widgets/support/window_framework_fixture.h"
#include "core/presentation/widgets/window/i_window_container.h"
#include "core/presentation/widgets/window/window_state.h"
#include "features/home/presentation/home_navigation.h"
#include "task_outcome.h"

namespace tarnwell {
namespace {

using testing::finish;
using testing::FormPage;
using testing::JobPage;
using testing::UnmanagedPage;

// Completes without suspending, so the close gets its answer in the same turn of the event loop.
[[nodiscard]] QCoro::Task<bool> answer(bool allowed) {
    co_return allowed;
}

// The wait comes first so that the exception is raised after the task has suspended, and reaches
// the close through the awaited task rather than through the call of the callback.
[[nodiscard]] QCoro::Task<bool> failToAnswer() {
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    throw std::runtime_error("the form could not be saved");
}

// Removes the view that asked for the close, as a screen that navigates away does, and only
// answers after the event loop has turned.
[[nodiscard]] QCoro::Task<bool> removeCallerThenAllow(QPointer<QWidget> caller) {
    // The QPointer is a by-value parameter and so lives in the coroutine frame. If the widget is
    // already gone it holds null, and deleting null does nothing.
    delete caller.data();
    co_await QCoro::sleepFor(std::chrono::milliseconds(1));
    co_return true;
}

class WindowWidgetTest : public testing::WindowFrameworkTest {};

// Two hosts in one tree, one for job pages and one for form pages, through a sequence of loads
// and closes: after each step, which host shows its page and which managers are window-active.
TEST_F(WindowWidgetTest, TheWindowStateMachineShowsEachHostItsOwnPage) {
    auto jobHost = std::make_shared<WindowWidget>();
    auto formHost = std::make_shared<WindowWidget>();
    WindowWidgetView* jobView = placeView(jobHost);
    WindowWidgetView* formView = placeView(formHost);
    auto job = std::make_shared<JobPage>(QStringLiteral("Job 7"));
    auto form = std::make_shared<FormPage>(QStringLiteral("Inspection"));

    // One action with the answer it must give, followed by the state of both views and both
    // managers afterwards.
    struct Step {
        std::string name;
        std::function<bool()> run;
        bool result;
        bool jobShown;
        bool formShown;
        bool jobActive;
        bool formActive;
    };
    // The order matters, since each step starts from the state the one before left. For example,
    // the last step can show both pages only because close-all hid the frames but left each host
    // its page, and it activates the form's manager alone although the job page is visible again.
    const std::vector<Step> steps = {
        {"nothing loaded yet", [] { return true; }, true, false, false, false, false},
        {"a job page opens every host with a page",
         [&] { return finish(jobHost->loadContent(job, context_)); }, true, true, false, true,
         false},
        {"a form beside it keeps the job's manager active",
         [&] { return finish(formHost->loadContent(form, context_, false)); }, true, true, true,
         true, true},
        {"closing the form type hides only the host with a form",
         [&] { return finish(formHost->closeWithTypeChecking(context_, form->type())); }, true,
         true, false, true, false},
        {"a type whose manager is not window-active closes nothing",
         [&] { return finish(jobHost->closeWithTypeChecking(context_, form->type())); }, false,
         true, false, true, false},
        {"close-all from a host that never held a page hides every host",
         [&] {
             std::make_shared<WindowWidget>()->closeWithoutTypeChecking(context_);
             return true;
         },
         true, false, false, false, false},
        {"going back to a page shows every host's kept page, one manager active",
         [&] { return finish(formHost->backToLoadPreviousContent(form, context_)); }, true, true,
         true, false, true},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.run(), step.result) << step.name;
        EXPECT_EQ(showsFrame(jobView), step.jobShown) << step.name;
        EXPECT_EQ(showsFrame(formView), step.formShown) << step.name;
        EXPECT_EQ(jobManager_->isWindowActive(), step.jobActive) << step.name;
        EXPECT_EQ(formManager_->isWindowActive(), step.formActive) << step.name;
        // No step here opens a drawer, so window traffic must leave both drawer flags off.
        EXPECT_FALSE(jobManager_->isDrawerActive() || formManager_->isDrawerActive()) << step.name;
    }
    // Being shown is not enough: after all the steps each frame must still hold the page of its
    // own host.
    EXPECT_EQ(jobView->frame()->rootContainer(), job);
    EXPECT_EQ(formView->frame()->rootContainer(), form);
}

TEST_F(WindowWidgetTest, EveryWindowStateIsEmittedAlsoWhenEqualToTheLastOne) {
    auto host = std::make_shared<WindowWidget>();
    auto job = std::make_shared<JobPage>(QStringLiteral("Job 7"));
    std::vector<WindowState::Kind> emitted;
    // The kinds are recorded from the signal, because reading the state afterwards would show only
    // the last one and hide a repeated emission.
    QObject::connect(windowCubit().get(), &StateHolderBase::stateChanged, root_.get(),
                     [&] { emitted.push_back(windowCubit()->state().kind()); });

    finish(host->loadContent(job, context_));
    // Loading the same page again and closing twice both produce a state equal to the previous
    // one, which must still be announced.
    finish(host->loadContent(job, context_));
    host->closeWithoutTypeChecking(context_);
    host->closeWithoutTypeChecking(context_);

    using enum WindowState::Kind;
    // The extra parentheses keep the commas of the initializer list from being read as further
    // macro arguments.
    EXPECT_EQ(emitted, (std::vector<WindowState::Kind>{opened, opened, closeAll, closeAll}));
}

TEST_F(WindowWidgetTest, LoadingANewPageReplacesTheFrameAndTheSamePageKeepsIt) {
    auto host = std::make_shared<WindowWidget>();
    WindowWidgetView* view = placeView(host);
    auto first = std::make_shared<JobPage>(QStringLiteral("Job 7"));
    auto second = std::make_shared<JobPage>(QStringLiteral("Job 8"));

    finish(host->loadContent(first, context_));
    // A QPointer turns null when its object is destroyed, which lets the test see later that the
    // replaced frame is really gone.
    QPointer<IWindowContainer> firstFrame = view->frame();
    first->detailsContainer()->setFocus();
    finish(host->loadContent(first, context_));
    EXPECT_EQ(view->frame(), firstFrame.data()) << "the same page keeps its frame and focus";

    finish(host->loadContent(second, context_));
    // The old frame is checked for destruction below, so pending events are worked off first.
    settle();
    ASSERT_TRUE(showsFrame(view));
    EXPECT_EQ(view->frame()->rootContainer(), second);
    EXPECT_TRUE(view->frame()->isAncestorOf(second->containerHeader()));
    EXPECT_TRUE(firstFrame.isNull());
    // The replaced page keeps its views for a later return.
    ASSERT_NE(first->containerHeader(), nullptr);
    // The page's header outlives the frame that showed it, so it must have been taken out of the
    // view before that frame was destroyed.
    EXPECT_FALSE(view->isAncestorOf(first->containerHeader()));

    // Going back puts the kept header and details into a frame again, without the page being built
    // anew.
    finish(host->backToLoadPreviousContent(first, context_));
    EXPECT_TRUE(view->frame()->isAncestorOf(first->containerHeader()));
    EXPECT_TRUE(view->frame()->isAncestorOf(first->detailsContainer()));
}

TEST_F(WindowWidgetTest, AHiddenHostKeepsItsPageAndShowsItAtTheNextOpen) {
    auto host = std::make_shared<WindowWidget>();
    WindowWidgetView* view = placeView(host);
    auto job = std::make_shared<JobPage>(QStringLiteral("Job 7"));
    finish(host->loadContent(job, context_));
    host->closeWithoutTypeChecking(context_);
    settle();
    EXPECT_FALSE(showsFrame(view));
    // Closing hides the frame only; the host still holds the page, which is what makes the next
    // open possible.
    EXPECT_EQ(host->rootContainer(), job);

    // The cubit is told to open directly, with no load, so the page can come only from the host.
    windowCubit()->openWindow();
    ASSERT_TRUE(showsFrame(view));
    EXPECT_TRUE(view->frame()->isAncestorOf(job->containerHeader()));
}

TEST_F(WindowWidgetTest, CloseCallbacksDecideWhetherTheWindowGoes) {
    // The expected outcome of one checked close. The throws field is false in every row, because a
    // failing callback must count as a refusal and not reach the caller as an exception.
    struct Case {
        std::string name;
        std::function<QCoro::Task<bool>(QWidget*)> callback;
        bool canUpdate;
        bool throws;
        bool result;
        bool shown;
        bool active;
    };
    // Refusal and both kinds of failure share one outcome: false, still shown, still active. With
    // canUpdate false the close succeeds and hides the frame, yet the manager stays active, as its
    // flags are left alone.
    const std::vector<Case> cases = {
        {"no callback", nullptr, true, false, true, false, false},
        {"a callback that allows", [](QWidget*) { return answer(true); }, true, false, true, false,
         false},
        {"a callback that refuses", [](QWidget*) { return answer(false); }, true, false, false,
         true, true},
        {"a callback whose task fails keeps the window as one that refuses",
         [](QWidget*) { return failToAnswer(); }, true, false, false, true, true},
        {"a callback that throws at once keeps the window as one that refuses",
         [](QWidget*) -> QCoro::Task<bool> { throw std::runtime_error("no form to save"); }, true,
         false, false, true, true},
        {"the split screen's form closes without touching its flags",
         [](QWidget*) { return answer(true); }, false, false, true, false, true},
        {"a callback that removes the caller's view",
         [](QWidget* caller) { return removeCallerThenAllow(caller); }, true, false, true, false,
         false},
    };
    // The home screen's scaffold below the root, where a close goes on once its caller is gone.
    HomeNavigation home({}, root_.get());
    for (const Case& each : cases) {
        IDetailsWidget::DetailsWidgetOnClose onClose;
        // Without this check the lambda would wrap an empty function, and the host would see a
        // callback where the case wants none.
        if (each.callback) {
            // The callback is captured by copy, so the host's function does not depend on the
            // table entry.
            onClose = [callback = each.callback](QWidget* context,
                                                 std::shared_ptr<IDetailsWidget>) {
                return callback(context);
            };
        }
        auto host = std::make_shared<WindowWidget>(WindowWidgetType::normalWindow, onClose);
        WindowWidgetView* view = placeView(host);
        // The caller is a widget of its own, separate from the view and the root, so that a
        // callback can delete it while the close is still running.
        auto* caller = new QWidget(root_.get());
        auto form = std::make_shared<FormPage>(QStringLiteral("Inspection"));
        finish(host->loadContent(form, caller));

        bool result = false;
        bool threw = false;
        try {
            // If the close throws, result keeps its initial false and only threw records what
            // happened.
            result = finish(host->closeWithTypeChecking(caller, form->type(), each.canUpdate));
        } catch (const std::runtime_error&) {
            threw = true;
        }
        EXPECT_EQ(threw, each.throws) << each.name;
        EXPECT_EQ(result, each.result) << each.name;
        EXPECT_EQ(showsFrame(view), each.shown) << each.name;
        EXPECT_EQ(formManager_->isWindowActive(), each.active) << each.name;
        // Refused closes and the canUpdate case leave the form's manager active, so this resets it
        // for the next case. The root is passed as context because the caller may have been
        // deleted.
        host->closeWithoutTypeChecking(root_.get());
        delete view;
    }
}

TEST_F(WindowWidgetTest, APageTypeWithoutAManagerFailsLoadAndCheckedClose) {
    auto host = std::make_shared<WindowWidget>();
    try {
        // The host is still empty here, so the failure comes from the page type alone. The message
        // names the concrete type.
        finish(host->loadContent(std::make_shared<UnmanagedPage>(QStringLiteral("Odd")), context_));
        FAIL() << "the load went ahead";
    } catch (const UnsupportedOperationError& error) {
        EXPECT_STREQ(error.what(), "No constructor found for UnmanagedPage.");
    }
    auto job = std::make_shared<JobPage>(QStringLiteral("Job 7"));
    // A good page is loaded first, so the next failure has something it could wrongly replace.
    finish(host->loadContent(job, context_));
    EXPECT_THROW(
        finish(host->loadContent(std::make_shared<UnmanagedPage>(QStringLiteral("Odd")), context_)),
        UnsupportedOperationError);
    EXPECT_EQ(host->rootContainer(), job) << "a failed load keeps the page shown";
    EXPECT_TRUE(jobManager_->isWindowActive());
    // The host now holds a page, so the checked close gets as far as looking for the manager of
    // the given type and fails there.
    EXPECT_THROW(
        finish(host->closeWithTypeChecking(context_, RootContainerType::of<UnmanagedPage>())),
        UnsupportedOperationError);
    // A host without a page answers false before it looks for a manager.
    EXPECT_FALSE(finish(std::make_shared<WindowWidget>()->closeWithTypeChecking(
        context_, RootContainerType::of<UnmanagedPage>())));
}

TEST_F(WindowWidgetTest, ARotatedPageBecomesTheSingleActiveOne) {
    auto host = std::make_shared<WindowWidget>();
    WindowWidgetView* view = placeView(host);
    // The form's drawer is made active beforehand, so the test can tell that rotating the job page
    // switches the other manager off.
    formManager_->openDrawerStateUpdate();
    auto job = std::make_shared<JobPage>(QStringLiteral("Job 7"));

    // The result is a plain bool and not a task, so the frame and the flags must be right as soon
    // as the call returns.
    EXPECT_TRUE(host->handleWindowViewOnTabletRotation(job, context_));
    EXPECT_TRUE(showsFrame(view));
    EXPECT_TRUE(jobManager_->isWindowActive());
    EXPECT_FALSE(formManager_->isDrawerActive());
}

TEST_F(WindowWidgetTest, ACloneIsANewHostOfTheSameKindWithACopyOfThePage) {
    // Counts the calls of the close callback. It is declared before the hosts that hold a
    // reference to it, so it outlives them.
    int asked = 0;
    auto host = std::make_shared<WindowWidget>(WindowWidgetType::splitWindow,
                                               [&asked](QWidget*, std::shared_ptr<IDetailsWidget>) {
                                                   ++asked;
                                                   return answer(true);
                                               });
    auto job = std::make_shared<JobPage>(QStringLiteral("Job 7"));
    finish(host->loadContent(job, context_));

    const std::shared_ptr<WindowWidget> copy = host->clone();
    EXPECT_NE(copy, host);
    EXPECT_EQ(copy->windowWidgetType(), WindowWidgetType::splitWindow);
    ASSERT_NE(copy->rootContainer(), nullptr);
    // The page is a separate object of the same type with its own header widget. A widget has one
    // parent at a time, so a shared header could not appear in both hosts.
    EXPECT_NE(copy->rootContainer(), job);
    EXPECT_EQ(copy->rootContainer()->type(), job->type());
    EXPECT_NE(copy->rootContainer()->containerHeader(), job->containerHeader());
    // Only the clone carries a key, which tells its view apart from that of the original.
    EXPECT_EQ(copy->viewKey(), QStringLiteral("clone-widget-key"));
    EXPECT_FALSE(host->viewKey().has_value());
    // The clone was never loaded itself; the close passes because the original's load made the job
    // manager window-active. One call counted shows that the clone took over the callback.
    EXPECT_TRUE(finish(copy->closeWithTypeChecking(context_, job->type())));
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace tarnwell
