/*
 * Checks a stepper whose thumb is dragged sideways and held to count a number up or down, with
 * buttons and arrow keys for single steps. Time comes from a manual clock, so counting and the
 * spring that returns the thumb move only when a test advances it. A hold changes the shown value
 * step by step, while the change callback runs once, on release beyond the threshold, after one
 * final step. Tests therefore look at the shown value and the recorded reports separately. The
 * number of active timers shows whether a drag has really ended.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <limits>
#include <memory>
#include <vector>

#include "quillmere/src/custom_widgets/stepper_swipe.h"
#include "support/manual_timer_source.h"

namespace quillmere::testing {
namespace {

// Points of a stepper 272 by 80 (the drawing at twice its size): the thumb's resting place,
// the middle of the track, and beyond the thresholds on either side.
const QPoint kStepperRest(136, 40);
// By the mapping checked at the end, x = 170 is an offset of about 0.07, which is still inside the
// threshold.
const QPoint kStepperMiddle(170, 40);
// An offset of about 0.29, and the point on the left is about as far the other way. Both lie past
// the threshold, where the thumb is stopped.
const QPoint kStepperBeyondRight(250, 40);
const QPoint kStepperBeyondLeft(40, 40);

class StepperSwipeTest : public ::testing::Test {
protected:
    void SetUp() override { makeStepper(500, 0, 1000); }

    // Replaces the fixture's stepper, so a test can ask for other bounds. The recorded reports are
    // kept, which is why tests that call this clear them first.
    void makeStepper(qint64 value, qint64 minimum, qint64 maximum) {
        StepperSwipe::Settings settings{
            .initialValue = value,
            .onChanged = [this](qint64 reported) { reports.push_back(reported); },
            .maxValue = maximum,
            .minValue = minimum,
            .onFocusChanged = [this](bool focused) { focusReports.push_back(focused); },
            .thumbColor = QColor(0x78, 0x27, 0xFF),
            .iconColor = QColor(0, 0, 0, 138)};
        stepper = std::make_unique<StepperSwipe>(settings, &clock);
        stepper->resize(272, 80);
        stepper->show();
        QApplication::setActiveWindow(stepper.get());
    }

    // Presses the thumb and drags it to the point, holding it there.
    void dragTo(QPoint point) {
        QTest::mousePress(stepper.get(), Qt::LeftButton, {}, kStepperRest);
        // The pointer goes by way of the middle, so the drag is under way before it passes the
        // threshold.
        QTest::mouseMove(stepper.get(), kStepperMiddle);
        QTest::mouseMove(stepper.get(), point);
    }
    void moveTo(QPoint point) { QTest::mouseMove(stepper.get(), point); }
    void release(QPoint point) { QTest::mouseRelease(stepper.get(), Qt::LeftButton, {}, point); }

    // The moments (ms after now) at which the shown value changed, one entry per step.
    std::vector<int> stepTimes(int forMs) {
        std::vector<int> times;
        qint64 shown = stepper->stepperValue();
        for (int ms = 1; ms <= forMs; ++ms) {
            // One millisecond at a time, so that each step is recorded at its exact moment.
            clock.advance(1);
            // Adds one entry for each unit between the old and the new value. Two steps within the
            // same millisecond give that time twice, as at 1100 in the test below.
            for (qint64 step = shown; step != stepper->stepperValue();
                 step += stepper->stepperValue() > shown ? 1 : -1) {
                times.push_back(ms);
            }
            shown = stepper->stepperValue();
        }
        return times;
    }

    // Declared before the stepper and so destroyed after it: the stepper holds timers from this
    // clock, and its callbacks write to the two lists.
    ManualTimerSource clock;
    std::vector<qint64> reports;
    std::vector<bool> focusReports;
    std::unique_ptr<StepperSwipe> stepper;
};

TEST_F(StepperSwipeTest, AHeldThumbCountsSlowlyThenFastAndOnlyShowsTheSteps) {
    dragTo(kStepperBeyondRight);
    ASSERT_TRUE(stepper->isHeld());
    EXPECT_DOUBLE_EQ(stepper->thumbOffset(), StepperSwipe::kThreshold);

    // Two counts overlap. The slow one steps every 250 ms from 350 on (350, 600, 850, 1100, 1350),
    // the fast one every 100 ms from 1100 on (1100 to 1500). That makes ten steps, from 500 to
    // 510.
    const std::vector<int> expected = {350, 600, 850, 1100, 1100, 1200, 1300, 1350, 1400, 1500};
    EXPECT_EQ(stepTimes(1500), expected);
    EXPECT_EQ(stepper->stepperValue(), 510);
    EXPECT_TRUE(reports.empty());

    release(kStepperBeyondRight);
    // Release adds the final step, and only this value is reported; the ten before it were just
    // shown.
    EXPECT_EQ(stepper->stepperValue(), 511);
    EXPECT_EQ(reports, std::vector<qint64>{511});
    EXPECT_TRUE(stepTimes(500).empty());
}

TEST_F(StepperSwipeTest, AThumbHeldLeftCountsDown) {
    dragTo(kStepperBeyondLeft);
    EXPECT_DOUBLE_EQ(stepper->thumbOffset(), -StepperSwipe::kThreshold);
    // The steps at 350, 600 and 850 bring the value to 497, and the release takes it to 496.
    EXPECT_EQ(stepTimes(900).size(), 3u);
    release(kStepperBeyondLeft);
    EXPECT_EQ(reports, std::vector<qint64>{496});
}

TEST_F(StepperSwipeTest, SlidingBackStopsTheCountForTheRestOfTheDragAndRecordsNothing) {
    dragTo(kStepperBeyondRight);
    EXPECT_EQ(stepTimes(700).size(), 2u);
    moveTo(kStepperMiddle);
    EXPECT_FALSE(stepper->isHeld());
    EXPECT_TRUE(stepTimes(1000).empty());
    // Out again in the same drag: held, but the count is not started again.
    moveTo(kStepperBeyondRight);
    EXPECT_TRUE(stepper->isHeld());
    EXPECT_TRUE(stepTimes(1000).empty());
    moveTo(kStepperMiddle);
    release(kStepperMiddle);

    // The steps at 350 and 600 stay on display. The thumb was let go inside the threshold, so
    // there is no final step and no report.
    EXPECT_EQ(stepper->stepperValue(), 502);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(clock.activeTimers(), 1) << "only the spring";
    clock.advance(2000);
    EXPECT_EQ(stepper->thumbOffset(), 0.0);
    EXPECT_EQ(clock.activeTimers(), 0);
}

TEST_F(StepperSwipeTest, TheNextDragCountsAgain) {
    dragTo(kStepperBeyondRight);
    clock.advance(400);
    release(kStepperBeyondRight);
    // Gives the spring time to come to rest, so that the second drag starts from the middle.
    clock.advance(2000);
    dragTo(kStepperBeyondRight);
    // The wait of 350 ms starts anew, which leaves room for one step in 400 ms. Had the first
    // drag's count gone on, the times would differ.
    EXPECT_EQ(stepTimes(400).size(), 1u);
}

TEST_F(StepperSwipeTest, TheThumbSpringsBackFromTheThresholdWithoutOvershootingFar) {
    dragTo(kStepperBeyondRight);
    release(kStepperBeyondRight);
    // Starts above any offset the thumb can have, so the first reading replaces it.
    double lowest = 1;
    for (int ms = 0; ms < 1000; ms += 16) {
        clock.advance(16);
        lowest = std::min(lowest, stepper->thumbOffset());
    }
    EXPECT_EQ(stepper->thumbOffset(), 0.0);
    // The damped spring swings a little past the middle before it settles.
    EXPECT_LT(lowest, 0.0);
    EXPECT_GT(lowest, -0.1);
}

TEST_F(StepperSwipeTest, ButtonsStepOncePerPressAndTakeTheFocus) {
    QTest::mouseClick(stepper->plusButton(), Qt::LeftButton);
    QTest::mouseClick(stepper->plusButton(), Qt::LeftButton);
    QTest::mouseClick(stepper->minusButton(), Qt::LeftButton);
    EXPECT_EQ(reports, (std::vector<qint64>{501, 502, 501}));
    EXPECT_TRUE(stepper->minusButton()->hasFocus());
    // Going from one button to the other stays within the stepper, so the focus is reported once
    // and its loss not at all.
    EXPECT_EQ(focusReports, std::vector<bool>{true});
    EXPECT_EQ(clock.activeTimers(), 0);
}

TEST_F(StepperSwipeTest, StepsStayInsideTheBounds) {
    struct Case {
        qint64 value;
        bool up;
        qint64 expected;
    };
    constexpr qint64 kTop = std::numeric_limits<qint64>::max();
    constexpr qint64 kBottom = std::numeric_limits<qint64>::min();
    for (const Case& step :
         {Case{5, true, 5}, Case{1, false, 1}, Case{4, true, 5}, Case{2, false, 1},
          Case{kTop, true, kTop}, Case{kBottom, false, kBottom}, Case{kTop - 1, true, kTop}}) {
        // Large values get the full range of the type, the small ones the bounds 1 to 5. At the
        // ends of the range a step must stop before the addition, since signed overflow is
        // undefined.
        const bool wide = step.value > 100 || step.value < -100;
        makeStepper(step.value, wide ? kBottom : 1, wide ? kTop : 5);
        reports.clear();
        QTest::mouseClick(step.up ? stepper->plusButton() : stepper->minusButton(), Qt::LeftButton);
        EXPECT_EQ(stepper->stepperValue(), step.expected) << step.value;
        // A step against a bound still reports, with the unchanged value.
        EXPECT_EQ(reports, std::vector<qint64>{step.expected}) << step.value;
    }
    makeStepper(5, 1, 5);
    reports.clear();
    dragTo(kStepperBeyondRight);
    clock.advance(1500);
    release(kStepperBeyondRight);
    // The count has nowhere to go during the hold, and the release neither leaves the bound nor
    // adds a second report.
    EXPECT_EQ(reports, std::vector<qint64>{5});
}

TEST_F(StepperSwipeTest, ArrowKeysStepAndRecord) {
    stepper->setFocus();
    QTest::keyClick(stepper.get(), Qt::Key_Right);
    QTest::keyClick(stepper.get(), Qt::Key_Up);
    QTest::keyClick(stepper.get(), Qt::Key_Up);
    // A key press reports its value at once, unlike a hold, which waits for the release.
    EXPECT_EQ(reports, (std::vector<qint64>{501, 500, 499}));
}

TEST_F(StepperSwipeTest, ADisabledStepperTakesNoInput) {
    stepper->setEnabled(false);
    QTest::mouseClick(stepper->plusButton(), Qt::LeftButton);
    QTest::keyClick(stepper.get(), Qt::Key_Right);
    dragTo(kStepperBeyondRight);
    clock.advance(1500);
    release(kStepperBeyondRight);
    EXPECT_EQ(stepper->stepperValue(), 500);
    EXPECT_TRUE(reports.empty());
    // No timer may have been started, or the count could begin once the stepper is enabled again.
    EXPECT_EQ(clock.activeTimers(), 0);
}

TEST_F(StepperSwipeTest, ACancelledDragEndsWithoutItsFinalStep) {
    dragTo(kStepperBeyondRight);
    clock.advance(700);
    // Hiding takes the place of a release here. The two steps already shown remain, at 502, but
    // the final step and the report are left out.
    stepper->hide();
    EXPECT_FALSE(stepper->isHeld());
    EXPECT_FALSE(stepper->isDragging());
    EXPECT_TRUE(stepTimes(1000).empty());
    EXPECT_EQ(stepper->stepperValue(), 502);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(stepper->thumbOffset(), 0.0);
}

TEST_F(StepperSwipeTest, AStepperThatGoesDuringAHoldLeavesNoTimerRunning) {
    dragTo(kStepperBeyondRight);
    clock.advance(700);
    // Shows that something was running, so that the zero after the reset means it was stopped.
    ASSERT_GT(clock.activeTimers(), 0);
    stepper.reset();
    EXPECT_EQ(clock.activeTimers(), 0);
    // A timer left behind would fire now and call into the destroyed stepper.
    clock.advance(1000);
}

TEST_F(StepperSwipeTest, ANewConfigurationResetsTheShownValue) {
    dragTo(kStepperBeyondRight);
    clock.advance(700);
    release(kStepperMiddle);
    StepperSwipe::Settings settings{.initialValue = 42, .maxValue = 100, .minValue = 0};
    // The shown value is 502 by now, outside the new bounds of 0 to 100. The new initial value
    // replaces it.
    stepper->reconfigure(settings);
    EXPECT_EQ(stepper->stepperValue(), 42);
}

TEST(StepperOffsetTest, PointerOffsetsRunFromTheLeftToTheRightEdge) {
    StepperSwipe stepper(StepperSwipe::Settings{.maxValue = 1});
    stepper.resize(272, 80);
    // The width of 272 spans 0.75, from -0.4 to 0.35. The middle gives 136 / 272 * 0.75 - 0.4 =
    // -0.025.
    EXPECT_DOUBLE_EQ(stepper.offsetFromGlobalPos({0, 40}), -0.4);
    EXPECT_DOUBLE_EQ(stepper.offsetFromGlobalPos({272, 40}), 0.35);
    EXPECT_NEAR(stepper.offsetFromGlobalPos({136, 40}), -0.025, 1e-12);
    // A wider space centres the scaled drawing: offsets follow the drawing, not the widget.
    stepper.resize(472, 80);
    // The height still limits the drawing to a width of 272, which leaves (472 - 272) / 2 = 100 on
    // each side, so x = 100 is now its left edge.
    EXPECT_DOUBLE_EQ(stepper.offsetFromGlobalPos({100, 40}), -0.4);
}

}  // namespace
}  // namespace quillmere::testing
