#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>

namespace tarnwell {

// Lets a task run on without anyone awaiting it. What it throws is written to the developer
// log instead of leaving the task, since nobody is there to catch it.
void runDetached(QCoro::Task<void> task);

namespace detail {

template <typename T>
struct ContinuationOf {
    using type = std::function<void(T)>;
};
template <>
struct ContinuationOf<void> {
    using type = std::function<void()>;
};

template <typename T>
[[nodiscard]] QCoro::Task<void> continueWhileAlive(QPointer<QObject> context, QCoro::Task<T> task,
                                                   std::function<void(T)> then) {
    T result = co_await std::move(task);
    if (context) {
        then(std::move(result));
    }
}

[[nodiscard]] QCoro::Task<void> continueWhileAlive(QPointer<QObject> context,
                                                   QCoro::Task<void> task,
                                                   std::function<void()> then);

}  // namespace detail

// As runDetached, owned by a context object (a view, usually): the task runs to its end even if
// the context goes, but the continuation runs only while the context lives, with the task's
// result. A throw is logged and skips the continuation. The task must not refer to the context
// itself: all it needs goes in by value.
template <typename T, typename Continuation>
void runDetached(QObject* context, QCoro::Task<T> task, Continuation then) {
    using Callback = typename detail::ContinuationOf<T>::type;
    Callback continuation(std::move(then));
    runDetached(detail::continueWhileAlive(QPointer<QObject>(context), std::move(task),
                                           std::move(continuation)));
}

// A task with nothing to do afterwards, owned by the context that started it.
inline void runDetached(QObject* context, QCoro::Task<void> task) {
    runDetached(context, std::move(task), [] {});
}

}  // namespace tarnwell
