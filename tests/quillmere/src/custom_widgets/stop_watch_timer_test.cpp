/*
 * Checks a stopwatch against a clock that the cases advance by hand, so run lengths are exact and
 * expected times are plain sums. The fixture joins the two: the stopwatch takes its ticks from the
 * clock and hands each millisecond count to a callback that fills a list. A table of scripted runs
 * covers how starts, stops, presets and resets add up. Single cases cover the published signals,
 * with spies attached before the calls they observe, and the last one checks the static time
 * formatting without the fixture.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <vector>

#include "quillmere/src/custom_widgets/stop_watch_timer.h"
#include "support/manual_timer_source.h"

namespace quillmere::testing {
namespace {

class StopWatchTimerTest : public ::testing::Test {
protected:
    // Declared before the stopwatch, which reaches the clock and the list through pointers.
    // Members are destroyed in reverse order, so the stopwatch goes first and neither is gone
    // while it could still tick or call back.
    ManualTimerSource clock;
    std::vector<qint64> changes;
    StopWatchTimer stopwatch{[this](qint64 ms) { changes.push_back(ms); }, &clock};
};

// A step of a stopwatch's life: what is done, then how long the clock moves on.
struct WatchStep {
    // Only preset and wait read the amount, in milliseconds. It may be negative for a preset,
    // which then takes time away.
    enum Action { start, stop, reset, preset, wait } action;
    qint64 amount = 0;
};

struct WatchRun {
    const char* name;
    std::vector<WatchStep> steps;
    qint64 countUp;
    bool running;
};

class StopWatchRunsTest : public StopWatchTimerTest,
                          public ::testing::WithParamInterface<WatchRun> {};

// Plays the steps in order and looks at the stopwatch only at the end, so a wrong state halfway
// fails only if it changes the final time or running flag.
TEST_P(StopWatchRunsTest, CountsTheRunsPausesPresetsAndResets) {
    for (const WatchStep& step : GetParam().steps) {
        switch (step.action) {
            case WatchStep::start:
                stopwatch.start();
                break;
            case WatchStep::stop:
                stopwatch.stop();
                break;
            case WatchStep::reset:
                stopwatch.reset();
                break;
            case WatchStep::preset:
                stopwatch.setPresetTime(step.amount);
                break;
            case WatchStep::wait:
                clock.advance(step.amount);
                break;
        }
    }
    EXPECT_EQ(stopwatch.countUpTime(), GetParam().countUp);
    EXPECT_EQ(stopwatch.isRunning(), GetParam().running);
    if (GetParam().running) {
        // Published at the last tick.
        EXPECT_EQ(stopwatch.rawTimeValue(), GetParam().countUp);
    }
}

using Step = WatchStep;
// Expected times follow from which waits fall inside a run. Running 1500 ms, pausing for 4000 and
// running 1000 more gives 1500 + 1000 = 2500. A reset drops earlier runs as well as the current
// one, so 800 and 300 both go, and the 500 after it adds nothing because the stopwatch has
// stopped. A preset outlives a reset: 90'000 + 1000 = 91'000, with the first 2000 lost. A negative
// preset is a deduction with a floor at zero: 3000 - 5000 reads 0, while 3000 - 1000 reads 2000.
INSTANTIATE_TEST_SUITE_P(
    Runs, StopWatchRunsTest,
    ::testing::Values(WatchRun{"run_pause_resume",
                               {{Step::start},
                                {Step::wait, 1500},
                                {Step::stop},
                                {Step::wait, 4000},
                                {Step::start},
                                {Step::wait, 1000}},
                               2500,
                               true},
                      WatchRun{"stopped_holds_its_time",
                               {{Step::start}, {Step::wait, 700}, {Step::stop}, {Step::wait, 900}},
                               700,
                               false},
                      WatchRun{"start_while_running_keeps_the_run",
                               {{Step::start}, {Step::wait, 300}, {Step::start}, {Step::wait, 200}},
                               500,
                               true},
                      WatchRun{"reset_discards_the_current_run",
                               {{Step::start},
                                {Step::wait, 800},
                                {Step::stop},
                                {Step::start},
                                {Step::wait, 300},
                                {Step::reset},
                                {Step::wait, 500}},
                               0,
                               false},
                      WatchRun{"preset_survives_reset",
                               {{Step::preset, 90'000},
                                {Step::start},
                                {Step::wait, 2000},
                                {Step::reset},
                                {Step::start},
                                {Step::wait, 1000}},
                               91'000,
                               true},
                      WatchRun{"negative_preset_stops_at_zero",
                               {{Step::start}, {Step::wait, 3000}, {Step::preset, -5000}},
                               0,
                               true},
                      WatchRun{
                          "negative_preset_within_the_time",
                          {{Step::start}, {Step::wait, 3000}, {Step::stop}, {Step::preset, -1000}},
                          2000,
                          false}),
    [](const ::testing::TestParamInfo<WatchRun>& info) { return std::string(info.param.name); });

// At 61'500 ms the stopwatch has passed 61 whole seconds and one whole minute. Second 0 and minute
// 0 are not announced at the start: the first second published is 1, and a single minute arrives.
TEST_F(StopWatchTimerTest, PublishesEveryMillisecondAndEachWholeSecondAndMinuteOnce) {
    QSignalSpy raw(&stopwatch, &StopWatchTimer::rawTime);
    QSignalSpy seconds(&stopwatch, &StopWatchTimer::secondTime);
    QSignalSpy minutes(&stopwatch, &StopWatchTimer::minuteTime);
    stopwatch.start();
    EXPECT_EQ(clock.lastPrecision, ITimerSource::Precision::precise);
    clock.advance(61'500);

    EXPECT_EQ(raw.count(), 61'500);
    EXPECT_EQ(changes.size(), 61'500u);
    EXPECT_EQ(changes.back(), 61'500);
    ASSERT_EQ(seconds.count(), 61);
    EXPECT_EQ(seconds.first().first().toLongLong(), 1);
    EXPECT_EQ(seconds.last().first().toLongLong(), 61);
    ASSERT_EQ(minutes.count(), 1);
    EXPECT_EQ(stopwatch.secondTimeValue(), 61);
    EXPECT_EQ(stopwatch.minuteTimeValue(), 1);
}

// Both calls publish while the stopwatch stands still, without a tick. The reset goes back to the
// preset of 90'000, not to 0, and publishes it although the value is unchanged.
TEST_F(StopWatchTimerTest, PresetAndResetPublishAtOnce) {
    QSignalSpy raw(&stopwatch, &StopWatchTimer::rawTime);
    stopwatch.setPresetTime(90'000);
    ASSERT_EQ(raw.count(), 1);
    EXPECT_EQ(raw.last().first().toLongLong(), 90'000);
    stopwatch.reset();
    ASSERT_EQ(raw.count(), 2);
    EXPECT_EQ(raw.last().first().toLongLong(), 90'000);
}

TEST_F(StopWatchTimerTest, ResetFromARunStopsAndPublishesZeroSeconds) {
    QSignalSpy seconds(&stopwatch, &StopWatchTimer::secondTime);
    QSignalSpy stopped(&stopwatch, &StopWatchTimer::stopped);
    stopwatch.start();
    clock.advance(2000);
    stopwatch.reset();

    EXPECT_FALSE(stopwatch.isRunning());
    EXPECT_EQ(seconds.last().first().toLongLong(), 0);
    EXPECT_EQ(stopwatch.secondTimeValue(), 0);
    // Only a stop is announced as one.
    EXPECT_EQ(stopped.count(), 0);
    EXPECT_FALSE(stopwatch.stop());
    EXPECT_EQ(stopped.count(), 0);
}

TEST_F(StopWatchTimerTest, StopAnnouncesItselfOnlyWhenRunning) {
    QSignalSpy stopped(&stopwatch, &StopWatchTimer::stopped);
    EXPECT_FALSE(stopwatch.stop());
    stopwatch.start();
    clock.advance(10);
    EXPECT_TRUE(stopwatch.stop());
    EXPECT_EQ(stopped.count(), 1);
}

TEST_F(StopWatchTimerTest, DisposeEndsEverythingAndFailsTheSecondTime) {
    QSignalSpy raw(&stopwatch, &StopWatchTimer::rawTime);
    stopwatch.start();
    clock.advance(5);
    ASSERT_TRUE(stopwatch.dispose().has_value());
    EXPECT_FALSE(stopwatch.isRunning());
    EXPECT_EQ(clock.activeTimers(), 0);
    const int published = raw.count();

    const auto second = stopwatch.dispose();
    ASSERT_FALSE(second.has_value());
    EXPECT_EQ(second.error(),
              QStringLiteral("This instance is already disposed. Please create timer object."));
    // On a live stopwatch a preset and a reset publish at once and a run publishes on each tick,
    // so an unchanged count shows that these calls have no effect after disposal.
    stopwatch.start();
    stopwatch.reset();
    stopwatch.setPresetTime(1000);
    clock.advance(100);
    EXPECT_EQ(raw.count(), published);
    EXPECT_FALSE(stopwatch.isRunning());
}

// Milliseconds are cut off, not rounded, so 999 still reads 00:00:00. 3'723'000 ms is 3600 + 120 +
// 3 seconds, hence 01:02:03, and 360'000'000 ms is 100 hours, which takes a third digit.
TEST(StopWatchDisplayTimeTest, WritesHoursMinutesAndSecondsWithoutWrappingHours) {
    const std::vector<std::pair<qint64, QString>> cases = {
        {0, "00:00:00"},         {999, "00:00:00"},          {1000, "00:00:01"},
        {59'999, "00:00:59"},    {60'000, "00:01:00"},       {3'723'000, "01:02:03"},
        {3'599'999, "00:59:59"}, {360'000'000, "100:00:00"},
    };
    for (const auto& [milliseconds, text] : cases) {
        EXPECT_EQ(StopWatchTimer::getDisplayTime(milliseconds), text) << milliseconds;
    }
}

}  // namespace
}  // namespace quillmere::testing
