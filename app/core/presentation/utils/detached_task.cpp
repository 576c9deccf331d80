/*
 * Runs coroutine tasks that nobody awaits. Each goes through awaitAndLog, which turns the
 * exceptions it catches into warnings. A task with a context is first wrapped in
 * continueWhileAlive, so a throw skips the continuation and still reaches the log.
 */
#include "detached_task.h"

#include <QDebug>
#include <exception>

#include "core/error/exception.h"

namespace tarnwell {

namespace {

[[nodiscard]] QCoro::Task<void> awaitAndLog(QCoro::Task<void> task) {
    try {
        co_await std::move(task);
    } catch (const Exception& error) {
        qWarning().noquote() << "A background task failed:" << error.toString();
    } catch (const std::exception& error) {
        qWarning().noquote() << "A background task failed:" << error.what();
    }
}

}  // namespace

namespace detail {

[[nodiscard]] QCoro::Task<void> continueWhileAlive(QPointer<QObject> context,
                                                   QCoro::Task<void> task,
                                                   std::function<void()> then) {
    co_await std::move(task);
    // The QPointer becomes null when the context is destroyed, which can happen during the await,
    // so the test has to follow it.
    if (context) {
        then();
    }
}

}  // namespace detail

void runDetached(QCoro::Task<void> task) {
    // Dropping the unfinished wrapper leaves its coroutine running on by itself.
    static_cast<void>(awaitAndLog(std::move(task)));
}

}  // namespace tarnwell
