#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <condition_variable>
#include <coroutine>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>

#include "sqlite_connection.h"

namespace tarnwell {

// The one background thread that owns the SQLite connection. Jobs run there one at a time, in
// the order they were given; their results come back on the thread that gave them.
class DatabaseWorker {
public:
    DatabaseWorker();
    ~DatabaseWorker();
    DatabaseWorker(const DatabaseWorker&) = delete;
    DatabaseWorker& operator=(const DatabaseWorker&) = delete;

    // co_await worker.run<R>(job) runs the job on the worker and gives its result, or throws
    // what it threw. The job must not touch anything of the caller's thread.
    template <typename R, typename Job>
    auto run(Job job) {
        return Awaiter<R, Job>{this, std::move(job)};
    }

private:
    struct Job {
        std::function<void(SqliteConnection&)> work;  // runs on the worker
        std::coroutine_handle<> resume;               // resumed back on the caller's thread
    };

    // Lives in the awaiting coroutine's frame until the result is back, job and all.
    template <typename R, typename Work>
    struct Awaiter {
        using Stored = std::conditional_t<std::is_void_v<R>, bool, R>;

        DatabaseWorker* worker;
        Work job;
        std::optional<Stored> result;
        std::exception_ptr error;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) {
            worker->enqueue(Job{[this](SqliteConnection& connection) {
                                    try {
                                        if constexpr (std::is_void_v<R>) {
                                            job(connection);
                                            result.emplace(true);
                                        } else {
                                            result.emplace(job(connection));
                                        }
                                    } catch (...) {
                                        error = std::current_exception();
                                    }
                                },
                                handle});
        }
        R await_resume() {
            if (error) {
                std::rethrow_exception(error);
            }
            if constexpr (!std::is_void_v<R>) {
                return std::move(*result);
            }
        }
    };

    void enqueue(Job job);
    void loop();
    void finish(std::coroutine_handle<> resume);
    void deliverFinished();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> pending_;
    std::deque<std::coroutine_handle<>> finished_;
    bool deliveryScheduled_ = false;
    bool stopping_ = false;
    bool workerWaiting_ = false;
    QObject home_;  // lives on the creating thread; results are delivered through it
    SqliteConnection connection_;
    std::thread thread_;
};

}  // namespace tarnwell
