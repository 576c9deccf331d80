#include "worker_executor.h"

namespace tarnwell {

// Jobs are built as named objects before the co_await: GCC 12 mishandles some temporaries
// inside a co_await expression.

QCoro::Task<SqlRows> WorkerExecutor::select(QString sql, SqlArguments arguments) {
    auto job = [sql = std::move(sql),
                arguments = std::move(arguments)](SqliteConnection& connection) {
        return connection.select(sql, arguments);
    };
    co_return co_await worker_.run<SqlRows>(std::move(job));
}

QCoro::Task<void> WorkerExecutor::readRows(QString sql, SqlArguments arguments, RowReader reader) {
    auto job = [sql = std::move(sql), arguments = std::move(arguments),
                reader = std::move(reader)](SqliteConnection& connection) {
        connection.readRows(sql, arguments, reader);
    };
    co_await worker_.run<void>(std::move(job));
}

QCoro::Task<std::int64_t> WorkerExecutor::execute(QString sql, SqlArguments arguments) {
    auto job = [sql = std::move(sql),
                arguments = std::move(arguments)](SqliteConnection& connection) {
        return connection.execute(sql, arguments);
    };
    co_return co_await worker_.run<std::int64_t>(std::move(job));
}

QCoro::Task<std::int64_t> WorkerExecutor::insert(QString sql, SqlArguments arguments) {
    auto job = [sql = std::move(sql),
                arguments = std::move(arguments)](SqliteConnection& connection) {
        return connection.insert(sql, arguments);
    };
    co_return co_await worker_.run<std::int64_t>(std::move(job));
}

QCoro::Task<void> WorkerExecutor::executeScript(QString sql) {
    auto job = [sql = std::move(sql)](SqliteConnection& connection) {
        connection.executeScript(sql);
    };
    co_await worker_.run<void>(std::move(job));
}

QCoro::Task<void> WorkerExecutor::batch(SqlBatch batch) {
    if (batch.isEmpty()) {
        co_return;
    }
    auto job = [batch = std::move(batch)](SqliteConnection& connection) {
        connection.executeBatch(batch);
    };
    co_await worker_.run<void>(std::move(job));
}

QCoro::Task<void> WorkerExecutor::transaction(TransactionAction action) {
    const QString savepoint = QStringLiteral("s%1").arg(depth_);
    const QString begin =
        depth_ == 0 ? QStringLiteral("BEGIN") : QStringLiteral("SAVEPOINT ") + savepoint;
    co_await executeScript(begin);
    WorkerExecutor inner(worker_, depth_ + 1);
    std::exception_ptr failure;
    try {
        co_await action(inner);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        const QString commit =
            depth_ == 0 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE ") + savepoint;
        try {
            co_await executeScript(commit);
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    co_await rollBack(savepoint);
    std::rethrow_exception(failure);
}

QCoro::Task<void> WorkerExecutor::rollBack(QString savepoint) {
    const QString rollback = depth_ == 0
                                 ? QStringLiteral("ROLLBACK")
                                 : QStringLiteral("ROLLBACK TO %1; RELEASE %1").arg(savepoint);
    try {
        co_await executeScript(rollback);
    } catch (...) {
        // The engine may have rolled back already; the first failure is the one that counts.
    }
}

}  // namespace tarnwell
