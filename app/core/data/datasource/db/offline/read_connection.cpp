#include "read_connection.h"

#include <exception>
#include <utility>

#include "core/error/exception.h"
#include "sqlite_library.h"

namespace tarnwell {

ReadConnection::ReadConnection(DatabaseConnectionSettings settings,
                               std::function<void(SqliteConnection&, const QString&)> setUp)
    : opening_(open(std::move(settings), std::move(setUp))) {
}

QCoro::Task<void> ReadConnection::open(
    DatabaseConnectionSettings settings,
    std::function<void(SqliteConnection&, const QString&)> setUp) {
    // The opening reads the file (the key is checked on its first page), so it counts as a
    // read in flight: work that may write waits for it.
    ++inFlight_;
    auto job = [settings = std::move(settings),
                setUp = std::move(setUp)](SqliteConnection& connection) {
        try {
            auto library = SqliteLibrary::loadFirst(settings.libraryCandidates);
            if (!library) {
                throw Exception(library.error());
            }
            connection.open(*library, settings.path);
            setUp(connection, settings.passphrase);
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
