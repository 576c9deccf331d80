#pragma once

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <string>
#include <string_view>
#include <utility>

#include "picture_difference.h"
#include "test_deadline.h"

namespace tarnwell::testing {

// Runs the event loop until the condition holds, at most until the running test's time is up
// (test_deadline.h); fails naming what it waited for. Use it for everything a test waits for,
// so that no test depends on how fast the machine is:
//     ASSERT_TRUE(waitUntil([&] { return dialog->isVisible(); }, "the dialog"));
template <typename Condition>
[[nodiscard]] ::testing::AssertionResult waitUntil(Condition&& condition, std::string_view what) {
    if (QTest::qWaitFor(std::forward<Condition>(condition), remainingTestWaitMs())) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "still waiting for " << std::string(what) << " when the test's "
           << testWaitBudgetMs() / 1000 << " s were up";
}

// The first shown widget of the type inside the parent, once there is one; null, with the
// test failed, when none is shown within the test's time.
template <typename Shown>
Shown* waitUntilShownIn(const QObject& parent, std::string_view what) {
    Shown* shown = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] {
            for (Shown* candidate : parent.findChildren<Shown*>()) {
                if (candidate->isVisible()) {
                    shown = candidate;
                    return true;
                }
            }
            return false;
        },
        what));
    return shown;
}

// How long a thing stays unchanged before it counts as at rest: several frames of an animation
// driven by the clock, which takes a step in each pass of the event loop once its frame is due.
inline constexpr qint64 kAtRestMs = 100;

// Until what is read has stayed the same, by the given test, through several passes of the
// event loop spanning kAtRestMs: what moves by the clock (a fade, a page coming in, a camera's
// fit) has come to its end. A slow machine only makes the span longer. A change driven from
// outside the event loop is waited for by its own end (its task, its event) instead.
template <typename Read, typename Same>
[[nodiscard]] ::testing::AssertionResult waitUntilSteady(Read&& read, Same&& same,
                                                         std::string_view what) {
    auto last = read();
    QElapsedTimer unchanged;
    unchanged.start();
    int passes = 0;
    return waitUntil(
        [&] {
            auto current = read();
            if (!same(last, current)) {
                last = std::move(current);
                unchanged.restart();
                passes = 0;
                return false;
            }
            ++passes;
            return passes >= 3 && unchanged.elapsed() >= kAtRestMs;
        },
        std::string(what) + " at rest");
}
template <typename Read>
[[nodiscard]] ::testing::AssertionResult waitUntilSteady(Read&& read, std::string_view what) {
    return waitUntilSteady(
        std::forward<Read>(read),
        [](const auto& last, const auto& current) { return last == current; }, what);
}

// Until the widget's rendering has stayed the same, but for the given pixels, as
// waitUntilSteady counts it: what it animates by the clock has been drawn to its end.
[[nodiscard]] inline ::testing::AssertionResult waitUntilDrawnAtRest(QWidget& widget,
                                                                     qint64 stillPixels = 0) {
    return waitUntilSteady([&widget] { return widget.grab().toImage(); },
                           [stillPixels](const QImage& last, const QImage& current) {
                               return differingPixels(last, current) <= stillPixels;
                           },
                           "the window drawn");
}

// As waitUntilDrawnAtRest, with the given widgets inside it left out: they move by themselves
// (a live feed, a turning icon) for as long as they are shown.
[[nodiscard]] inline ::testing::AssertionResult waitUntilDrawnAtRestAround(
    QWidget& widget, const QList<QWidget*>& moving) {
    // Followed by guarded pointers: a part may go while the event loop runs.
    QList<QPointer<QWidget>> parts;
    for (QWidget* part : moving) {
        parts.append(part);
    }
    return waitUntilSteady(
        [&widget, &parts] {
            QImage picture = widget.grab().toImage();
            QPainter painter(&picture);
            for (const QPointer<QWidget>& part : parts) {
                if (part != nullptr && part->isVisible()) {
                    painter.fillRect(QRect(part->mapTo(&widget, QPoint(0, 0)), part->size()),
                                     Qt::black);
                }
            }
            return picture;
        },
        [](const QImage& last, const QImage& current) {
            return differingPixels(last, current) == 0;
        },
        "the window drawn around what moves by itself");
}

}  // namespace tarnwell::testing
