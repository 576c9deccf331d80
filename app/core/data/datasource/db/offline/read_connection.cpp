#include "read_connection.h"

#include <exception>
#include <utility>

namespace tarnwell {

ReadConnection::ReadConnection(DatabaseConnectionSettings settings, OpenKeyed openKeyed)
    : opening_(open(std::move(settings), std::move(openKeyed))) {
}

QCoro::Task<void> ReadConnection::open(DatabaseConnectionSettings settings, OpenKeyed openKeyed) {
    // The opening reads the file (the key is checked on its first page), so it counts as a
    // read in flight: work that may write waits for it.
    ++inFlight_;
    auto job = [settings = std::move(settings),
                open = std::move(openKeyed)](SqliteConnection& connection) {
        try {
            open(connection, settings);
            // A statement that would write fails here instead of racing the main connection.
            connection.executeScript(QStringLiteral("pragma query_only = ON"));
            return true;
        } catch (...) {
            connection.close();
            return false;
        }
    };
    open_ = co_await worker_.run<bool>(std::move(job));
    finishRead();
}

QCoro::Task<void> ReadConnection::readRows(QString sql, SqlArguments arguments, RowReader reader) {
    ++inFlight_;
    std::exception_ptr failure;
    try {
        co_await executor_.readRows(std::move(sql), std::move(arguments), std::move(reader));
    } catch (...) {
        failure = std::current_exception();
    }
    finishRead();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void ReadConnection::finishRead() {
    if (--inFlight_ > 0) {
        return;
    }
    for (std::coroutine_handle<> waiter : std::exchange(drainWaiters_, {})) {
        waiter.resume();
    }
}

}  // namespace tarnwell
