#pragma once

#include <memory>

#include "database_worker.h"
#include "i_query_executor.h"

namespace tarnwell {

// Runs statements on the worker's open connection, with nested transactions as savepoints.
// It serialises nothing by itself; the database in front of it does.
class WorkerExecutor final : public IQueryExecutor {
public:
    explicit WorkerExecutor(DatabaseWorker& worker, int depth = 0)
        : worker_(worker), depth_(depth) {}

    [[nodiscard]] QCoro::Task<SqlRows> select(QString sql, SqlArguments arguments = {}) override;
    // The reader runs on the worker.
    [[nodiscard]] QCoro::Task<void> readRows(QString sql, SqlArguments arguments,
                                             RowReader reader) override;
    [[nodiscard]] QCoro::Task<std::int64_t> execute(QString sql,
                                                    SqlArguments arguments = {}) override;
    [[nodiscard]] QCoro::Task<std::int64_t> insert(QString sql,
                                                   SqlArguments arguments = {}) override;
    [[nodiscard]] QCoro::Task<void> executeScript(QString sql) override;
    [[nodiscard]] QCoro::Task<void> batch(SqlBatch batch) override;
    [[nodiscard]] QCoro::Task<void> transaction(TransactionAction action) override;

private:
    [[nodiscard]] QCoro::Task<void> rollBack(QString savepoint);

    DatabaseWorker& worker_;
    int depth_;
};

}  // namespace tarnwell
