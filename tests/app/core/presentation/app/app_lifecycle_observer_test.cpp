/*
 * Checks that the observer passes each lifecycle state on to a shared notifier but runs its
 * callback only on paused, and that Qt's application states map to the right lifecycle states.
 */
#include "core/presentation/lifecycle/app_lifecycle_observer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace tarnwell {
namespace {

// QCoro tasks start at once, so the counter rises as soon as the observer calls the callback.
[[nodiscard]] QCoro::Task<void> count(int* calls) {
    ++*calls;
    co_return;
}

TEST(AppLifecycleObserverTest, RunsTheCallbackAtEachChangeToPausedAndOnlyThen) {
    int calls = 0;
    auto notifier = std::make_shared<AppLifecycleStateNotifier>();
    AppLifecycleObserver observer([&calls] { return count(&calls); }, notifier);

    struct Step {
        AppLifecycleState state;
        int calls;
    };
    using enum AppLifecycleState;
    // The counts are running totals: the second paused raises 1 to 2, and the states between and
    // after add nothing.
    const std::vector<Step> steps = {{inactive, 0}, {hidden, 0}, {paused, 1},
                                     {resumed, 1},  {paused, 2}, {detached, 2}};
    for (const Step& step : steps) {
        observer.didChangeAppLifecycleState(step.state);
        // Gives work queued on the event loop its turn before the checks.
        QCoreApplication::processEvents();
        EXPECT_EQ(notifier->value(), step.state);
        EXPECT_EQ(calls, step.calls) << int(step.state);
    }
}

// A desktop never suspends: its window left, minimised or hidden is where a phone would pause.
TEST(AppLifecycleObserverTest, AnApplicationLeftInAnyWayIsPaused) {
    EXPECT_EQ(appLifecycleStateOf(Qt::ApplicationSuspended), AppLifecycleState::paused);
    EXPECT_EQ(appLifecycleStateOf(Qt::ApplicationHidden), AppLifecycleState::paused);
    EXPECT_EQ(appLifecycleStateOf(Qt::ApplicationInactive), AppLifecycleState::paused);
    EXPECT_EQ(appLifecycleStateOf(Qt::ApplicationActive), AppLifecycleState::resumed);
}

}  // namespace
}  // namespace tarnwell
