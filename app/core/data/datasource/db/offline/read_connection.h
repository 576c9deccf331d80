#pragma once

#include <QCoroTask>
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

#include "database_worker.h"
#include "i_database_opener.h"
#include "worker_executor.h"

namespace tarnwell {

// A second connection to the database file, for reads only, on a thread of its own: a read
// given to it runs beside the work of the main connection. It opens in the background when it
// is made and serves nothing before it is open; one that cannot open is never used.
class ReadConnection {
public:
    struct DrainAwaiter {
        ReadConnection& connection;
        bool await_ready() const noexcept { return connection.inFlight_ == 0; }
        void await_suspend(std::coroutine_handle<> handle) {
            connection.drainWaiters_.push_back(handle);
        }
        void await_resume() const noexcept {}
    };

    // Opens and keys a connection of the file, throwing why it cannot.
    using OpenKeyed = std::function<void(SqliteConnection&, const DatabaseConnectionSettings&)>;

    // The connection is opened as the main one is, by openKeyed, and made read-only.
    ReadConnection(DatabaseConnectionSettings settings, OpenKeyed openKeyed);

    bool isOpen() const { return open_; }
    int inFlight() const { return inFlight_; }
    // Queues the read at once, before the task is first awaited; the reader runs on this
    // connection's thread.
    [[nodiscard]] QCoro::Task<void> readRows(QString sql, SqlArguments arguments, RowReader reader);
    // Resumes once no read given here is still in flight.
    DrainAwaiter drained() { return DrainAwaiter{*this}; }

private:
    [[nodiscard]] QCoro::Task<void> open(DatabaseConnectionSettings settings, OpenKeyed openKeyed);
    void finishRead();

    bool open_ = false;
    int inFlight_ = 0;
    std::vector<std::coroutine_handle<>> drainWaiters_;
    DatabaseWorker worker_;
    WorkerExecutor executor_{worker_};
    // Runs on by itself; nobody awaits it.
    QCoro::Task<void> opening_;
};

}  // namespace tarnwell
