/*
 * Checks that a badge drawn from a stopwatch repaints only when its text or state changes, shows
 * the right colour and time, and disposes the stopwatch when it is destroyed. The fixture advances
 * the clock by hand, an event filter counts paints, and pending events are processed explicitly so
 * that queued repaints are counted at known points.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <memory>

#include "quillmere/src/custom_widgets/stop_watch_timer.h"
#include "quillmere/src/custom_widgets/timer_widget.h"
#include "support/element_fixture.h"
#include "support/manual_timer_source.h"

namespace quillmere::testing {
namespace {

// Counts the paint events a widget receives.
class PaintCounter final : public QObject {
public:
    // Returning false passes the event on, so the widget still paints while it is being counted.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
    int paints = 0;
};

class TimerWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        badge = std::make_unique<TimerWidget>(stopwatch, *theme);
        badge->resize(200, badge->sizeHint().height());
        badge->installEventFilter(&counter);
        badge->show();
        paintPending();
        counter.paints = 0;
    }

    // Lets queued repaints happen.
    static void paintPending() { QApplication::processEvents(); }

    QColor boxColour() {
        const QImage drawn = badge->grab().toImage();
        // Inside the box, clear of the digits.
        return drawn.pixelColor(drawn.width() / 2 - TimerWidget::kBoxWidth / 2 + 3,
                                TimerWidget::kTopSpace + 3);
    }

    // The badge is declared last and so destroyed first, while the theme, stopwatch and filter it
    // was given still exist.
    std::shared_ptr<const EngineTheme> theme = standInTheme();
    ManualTimerSource clock;
    std::shared_ptr<StopWatchTimer> stopwatch =
        std::make_shared<StopWatchTimer>(std::function<void(qint64)>(), &clock);
    PaintCounter counter;
    std::unique_ptr<TimerWidget> badge;
};

TEST_F(TimerWidgetTest, RepaintsOncePerSecondWhileTheTimeIsPublishedEveryMillisecond) {
    int published = 0;
    QObject::connect(stopwatch.get(), &StopWatchTimer::rawTime, [&published] { ++published; });
    stopwatch->start();
    paintPending();
    const int afterStart = counter.paints;
    EXPECT_GE(afterStart, 1);
    // Events are processed after each 50 ms step because Qt merges queued updates into one paint.
    // A single 3000 ms jump could hide needless repaints; here 60 steps must give exactly 3.
    for (int ms = 0; ms < 3000; ms += 50) {
        clock.advance(50);
        paintPending();
    }
    EXPECT_EQ(published, 3000);
    EXPECT_EQ(counter.paints - afterStart, 3);
    EXPECT_EQ(badge->shownText(), QStringLiteral("00:00:03"));
}

TEST_F(TimerWidgetTest, ShowsTheErrorColourOnlyWhileRunning) {
    const QColor clear = boxColour();
    EXPECT_NE(clear, theme->colorScheme.error);
    stopwatch->start();
    clock.advance(1500);
    EXPECT_EQ(boxColour(), theme->colorScheme.error);
    stopwatch->stop();
    // Starting again continues the stopped time: 1500 + 1000 = 2500 ms, shown as two seconds.
    stopwatch->start();
    clock.advance(1000);
    EXPECT_EQ(badge->shownText(), QStringLiteral("00:00:02"));

    stopwatch->reset();
    EXPECT_FALSE(badge->showsRunning());
    EXPECT_EQ(badge->shownText(), QStringLiteral("00:00:00"));
    EXPECT_EQ(boxColour(), clear);
}

TEST_F(TimerWidgetTest, StartsFromTheStopwatchsLatestSecondAndDisposesItWhenItGoes) {
    stopwatch->setPresetTime(65'000);
    TimerWidget late(stopwatch, *theme);
    EXPECT_EQ(late.shownText(), QStringLiteral("00:01:05"));

    stopwatch->start();
    // Destroying one badge disposes the stopwatch even though the second one, late, still shares
    // it.
    badge.reset();
    EXPECT_TRUE(stopwatch->isDisposed());
    EXPECT_FALSE(stopwatch->isRunning());
    EXPECT_EQ(clock.activeTimers(), 0);
}

}  // namespace
}  // namespace quillmere::testing
