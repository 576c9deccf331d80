#pragma once

#include <gtest/gtest.h>

#include <QCoroTask>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "test_deadline.h"

namespace tarnwell::testing {

// Waits for a task on the event loop, at most until the running test's time is up
// (test_deadline.h), so that a task that never completes fails the test instead of hanging it,
// and a slow machine does not fail it. The result, or what the task threw, comes back to the
// caller; a task still running at the end throws TaskTimeout.
struct TaskTimeout : std::runtime_error {
    explicit TaskTimeout(int waitedMs)
        : std::runtime_error("the task did not complete within " + std::to_string(waitedMs)
                             + " ms (the test's time is "
                             + std::to_string(testWaitBudgetMs() / 1000) + " s)") {}
};

namespace task_outcome_detail {

template <typename T>
struct Outcome {
    bool done = false;
    std::exception_ptr failure;
    std::optional<T> value;
    QPointer<QEventLoop> loop;
};

template <>
struct Outcome<void> {
    bool done = false;
    std::exception_ptr failure;
    QPointer<QEventLoop> loop;
};

// A free function with parameters by value: the task and the outcome stay alive in its frame.
template <typename T>
[[nodiscard]] QCoro::Task<void> keepOutcome(QCoro::Task<T> task,
                                            std::shared_ptr<Outcome<T>> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            outcome->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        outcome->failure = std::current_exception();
    }
    outcome->done = true;
    if (outcome->loop) {
        outcome->loop->quit();
    }
}

}  // namespace task_outcome_detail

// With a limit of its own: a task that must end well before a stall it is guarded against
// throws TaskTimeout at the limit instead of waiting the stall out. The test's time still holds.
template <typename T>
T finish(QCoro::Task<T> task, int limitMs) {
    auto outcome = std::make_shared<task_outcome_detail::Outcome<T>>();
    // Destroying the unfinished wrapper at a timeout lets its coroutine run on by itself.
    QCoro::Task<void> waiting = task_outcome_detail::keepOutcome(std::move(task), outcome);
    const int waitMs = std::min(limitMs, remainingTestWaitMs());
    if (!outcome->done) {
        // Woken by the task itself, not by polling, so a test of many statements stays quick.
        QEventLoop loop;
        outcome->loop = &loop;
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!outcome->done) {
        throw TaskTimeout(waitMs);
    }
    if (outcome->failure) {
        std::rethrow_exception(outcome->failure);
    }
    if constexpr (!std::is_void_v<T>) {
        return std::move(*outcome->value);
    }
}

template <typename T>
T finish(QCoro::Task<T> task) {
    return finish(std::move(task), remainingTestWaitMs());
}

}  // namespace tarnwell::testing
