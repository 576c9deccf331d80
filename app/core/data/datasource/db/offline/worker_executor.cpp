#include "worker_executor.h"

#include <QDebug>

#include "sqlite_exception.h"

namespace tarnwell {

// Jobs are built as named objects before the co_await: GCC 12 mishandles some temporaries
// inside a co_await expression.

template <typename R, typename Work>
auto WorkerExecutor::onConnection(Work work) {
    auto job = [depth = depth_, work = std::move(work)](SqliteConnection& connection) -> R {
        if (!connection.isOpen() && connection.canReopen()) {
            // Left closed by a reset that could not open it again.
            connection.reopen();
        }
        if (depth > 0) {
            // Not in a transaction the engine has rolled back: the statement would be
            // committed on its own, apart from the rest of the transaction.
            connection.requireUsableTransaction();
            return work(connection);
        }
        try {
            return work(connection);
        } catch (...) {
            connection.leaveTransaction();
            throw;
        }
    };
    return worker_.run<R>(std::move(job));
}

QCoro::Task<SqlRows> WorkerExecutor::select(QString sql, SqlArguments arguments) {
    auto work = [sql = std::move(sql),
                 arguments = std::move(arguments)](SqliteConnection& connection) {
        return connection.select(sql, arguments);
    };
    co_return co_await onConnection<SqlRows>(std::move(work));
}

QCoro::Task<void> WorkerExecutor::readRows(QString sql, SqlArguments arguments, RowReader reader) {
    auto work = [sql = std::move(sql), arguments = std::move(arguments),
                 reader = std::move(reader)](SqliteConnection& connection) {
        connection.readRows(sql, arguments, reader);
    };
    co_await onConnection<void>(std::move(work));
}

QCoro::Task<std::int64_t> WorkerExecutor::execute(QString sql, SqlArguments arguments) {
    auto work = [sql = std::move(sql),
                 arguments = std::move(arguments)](SqliteConnection& connection) {
        return connection.execute(sql, arguments);
    };
    co_return co_await onConnection<std::int64_t>(std::move(work));
}

QCoro::Task<std::int64_t> WorkerExecutor::insert(QString sql, SqlArguments arguments) {
    auto work = [sql = std::move(sql),
                 arguments = std::move(arguments)](SqliteConnection& connection) {
        return connection.insert(sql, arguments);
    };
    co_return co_await onConnection<std::int64_t>(std::move(work));
}

QCoro::Task<void> WorkerExecutor::executeScript(QString sql) {
    auto work = [sql = std::move(sql)](SqliteConnection& connection) {
        connection.executeScript(sql);
    };
    co_await onConnection<void>(std::move(work));
}

QCoro::Task<void> WorkerExecutor::batch(SqlBatch batch) {
    if (batch.isEmpty()) {
        co_return;
    }
    auto work = [batch = std::move(batch)](SqliteConnection& connection) {
        connection.executeBatch(batch);
    };
    co_await onConnection<void>(std::move(work));
}

QCoro::Task<void> WorkerExecutor::transaction(TransactionAction action) {
    const QString savepoint = QStringLiteral("s%1").arg(depth_);
    co_await begin(savepoint);
    WorkerExecutor inner(worker_, depth_ + 1);
    std::exception_ptr failure;
    try {
        co_await action(inner);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        try {
            co_await commit(savepoint);
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    co_await rollBack(savepoint);
    std::rethrow_exception(failure);
}

QCoro::Task<void> WorkerExecutor::begin(QString savepoint) {
    if (depth_ > 0) {
        QString open = QStringLiteral("SAVEPOINT ") + savepoint;
        co_await executeScript(std::move(open));
        co_return;
    }
    auto job = [](SqliteConnection& connection) {
        if (!connection.isOpen() && connection.canReopen()) {
            connection.reopen();
        }
        if (connection.inTransaction()) {
            // Nothing outside a transaction may be in one: what a failure left goes first, so
            // that no new attempt is refused for ever.
            qWarning() << "A transaction was left open; it is rolled back before the next one";
            connection.leaveTransaction();
        }
        connection.executeScript(QStringLiteral("BEGIN"));
    };
    co_await worker_.run<void>(std::move(job));
}

QCoro::Task<void> WorkerExecutor::commit(QString savepoint) {
    auto job = [depth = depth_, savepoint = std::move(savepoint)](SqliteConnection& connection) {
        connection.requireUsableTransaction();
        connection.executeScript(depth == 0 ? QStringLiteral("COMMIT")
                                            : QStringLiteral("RELEASE ") + savepoint);
    };
    co_await worker_.run<void>(std::move(job));
}

QCoro::Task<void> WorkerExecutor::rollBack(QString savepoint) {
    auto job = [depth = depth_, savepoint = std::move(savepoint)](SqliteConnection& connection) {
        if (depth == 0) {
            connection.leaveTransaction();
            return;
        }
        if (!connection.inTransaction()) {
            // The engine rolled the whole transaction back; the levels above find out.
            return;
        }
        // Each on its own: a roll-back that fails must not pass for done, else the
        // transaction above would commit the half it kept.
        try {
            connection.executeScript(QStringLiteral("ROLLBACK TO ") + savepoint);
            connection.executeScript(QStringLiteral("RELEASE ") + savepoint);
        } catch (const SqliteException& error) {
            connection.markTransactionUnusable(QStringLiteral("a failed part could not be undone: ")
                                               + error.message());
        }
    };
    co_await worker_.run<void>(std::move(job));
}

}  // namespace tarnwell
