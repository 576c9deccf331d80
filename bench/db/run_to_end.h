/*
 * Lets plain functions wait for coroutines: a wrapper awaits the task, records that it is done and
 * quits a local event loop, which the caller enters only if needed.
 */
#pragma once

#include <QCoroTask>
#include <QEventLoop>
#include <optional>
#include <utility>

namespace tarnwell::bench {

// Runs the task on the event loop until it completes and gives its result.
template <typename T>
T runToEnd(QCoro::Task<T> task) {
    std::optional<T> result;
    QEventLoop loop;
    auto wrapper = [](QCoro::Task<T> inner, std::optional<T>* out,
                      QEventLoop* done) -> QCoro::Task<void> {
        *out = co_await std::move(inner);
        done->quit();
    }(std::move(task), &result, &loop);
    // A task that finished at once has already called quit, which has no effect on a loop not yet
    // running, so exec would not return.
    if (!result) {
        loop.exec();
    }
    return std::move(*result);
}

inline void runToEnd(QCoro::Task<void> task) {
    bool finished = false;
    QEventLoop loop;
    auto wrapper = [](QCoro::Task<void> inner, bool* done, QEventLoop* quit) -> QCoro::Task<void> {
        co_await std::move(inner);
        *done = true;
        quit->quit();
    }(std::move(task), &finished, &loop);
    // The flag stands in for the optional, as there is no result to test.
    if (!finished) {
        loop.exec();
    }
}

}  // namespace tarnwell::bench
