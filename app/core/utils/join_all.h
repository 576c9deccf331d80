#pragma once

#include <QCoroTask>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace tarnwell {

// Waits for every task, which runs from the moment it was made, and answers their results in
// the order of the list. A task that fails does not stop the others: they all finish first,
// then the first failure in list order is thrown.
template <typename T>
[[nodiscard]] QCoro::Task<std::vector<T>> joinAll(std::vector<QCoro::Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr failure;
    for (QCoro::Task<T>& task : tasks) {
        try {
            T result = co_await std::move(task);
            results.push_back(std::move(result));
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return results;
}

// The same for two tasks of different kinds: both finish before the first failure, the first
// task's before the second's, is thrown.
template <typename A, typename B>
[[nodiscard]] QCoro::Task<std::pair<A, B>> joinBoth(QCoro::Task<A> first, QCoro::Task<B> second) {
    std::optional<A> firstResult;
    std::optional<B> secondResult;
    std::exception_ptr failure;
    try {
        firstResult.emplace(co_await std::move(first));
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        secondResult.emplace(co_await std::move(second));
    } catch (...) {
        if (!failure) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return std::pair<A, B>(std::move(*firstResult), std::move(*secondResult));
}

}  // namespace tarnwell
