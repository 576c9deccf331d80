/*
 * Checks how joinBoth ends when its two tasks succeed or fail in different orders. Each task waits
 * on the future of a promise that a timer settles, so the delays in a row decide which side ends
 * first. The timers fire only while the event loop runs, which happens once finish waits for the
 * joined task.
 */
#include <gtest/gtest.h>

#include <QCoroFuture>
#include <QPromise>
#include <QTimer>
#include <memory>
#include <stdexcept>

#include "core/utils/join_all.h"
#include "task_outcome.h"

namespace tarnwell::testing {
namespace {

// A task that ends when its promise is settled, with what it was settled with.
QCoro::Task<int> settledBy(QFuture<int> future) {
    // A promise settled with an exception makes this await throw it, so the error ends the task
    // too.
    int value = co_await future;
    co_return value;
}

// Settles the promise after the delay: a value, or an error of that text.
void settleLater(std::shared_ptr<QPromise<int>> promise, int delayMs, int value,
                 const char* error = nullptr, bool* settled = nullptr) {
    // The callback holds its own share of the promise, which keeps it alive until the timer fires.
    QTimer::singleShot(delayMs, [promise, value, error, settled] {
        if (error != nullptr) {
            promise->setException(std::make_exception_ptr(std::runtime_error(error)));
        } else {
            promise->addResult(value);
        }
        promise->finish();
        if (settled != nullptr) {
            *settled = true;
        }
    });
}

struct JoinCase {
    const char* name;
    int firstDelay;
    const char* firstError;
    int secondDelay;
    const char* secondError;
    // The error thrown, none for the pair.
    const char* thrown;
};

TEST(JoinBothTest, BothRunToTheirEndAndTheFirstFailureInOrderIsThrown) {
    // In the last row the second task fails at 5 ms and the first at 30 ms, yet "types failed" is
    // expected: the order of the arguments decides, not the time.
    const JoinCase cases[] = {
        {"both answer", 20, nullptr, 5, nullptr, nullptr},
        {"the first fails while the second is still running", 5, "types failed", 60, nullptr,
         "types failed"},
        {"the second fails first", 60, nullptr, 5, "ids failed", "ids failed"},
        {"both fail", 30, "types failed", 5, "ids failed", "types failed"},
    };
    for (const JoinCase& row : cases) {
        SCOPED_TRACE(row.name);
        auto first = std::make_shared<QPromise<int>>();
        auto second = std::make_shared<QPromise<int>>();
        first->start();
        second->start();
        bool secondSettled = false;
        settleLater(first, row.firstDelay, 1, row.firstError);
        settleLater(second, row.secondDelay, 2, row.secondError, &secondSettled);
        QCoro::Task<std::pair<int, int>> joined =
            joinBoth(settledBy(first->future()), settledBy(second->future()));
        // The pair needs no check of secondSettled, as its 2 can only come from the settled second
        // promise.
        if (row.thrown == nullptr) {
            EXPECT_EQ(finish(std::move(joined)), std::make_pair(1, 2));
            continue;
        }
        try {
            finish(std::move(joined));
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), row.thrown);
        }
        EXPECT_TRUE(secondSettled) << "the join ends only once both have";
    }
}

}  // namespace
}  // namespace tarnwell::testing
