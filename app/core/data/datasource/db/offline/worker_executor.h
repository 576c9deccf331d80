#pragma once

#include <memory>

#include "database_worker.h"
#include "i_query_executor.h"

namespace tarnwell {

// Runs statements on the worker's open connection, with nested transactions as savepoints.
// It serialises nothing by itself; the database in front of it does. Outside a transaction, a
// statement that fails leaves the connection in none; inside one, a statement refuses to run
// once the engine has rolled the transaction back by itself, so nothing is committed apart
// from it, and a part whose roll-back failed keeps the whole from being committed.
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
    // The work as a job of the worker, with the checks of this depth around it.
    template <typename R, typename Work>
    auto onConnection(Work work);
    [[nodiscard]] QCoro::Task<void> begin(QString savepoint);
    [[nodiscard]] QCoro::Task<void> commit(QString savepoint);
    [[nodiscard]] QCoro::Task<void> rollBack(QString savepoint);

    DatabaseWorker& worker_;
    int depth_;
};

}  // namespace tarnwell
