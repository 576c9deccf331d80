#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>

#include "sql_batch.h"
#include "sql_value.h"

namespace tarnwell {

// Where database work runs: the database itself, or a transaction open on it. Database code
// takes the executor it is given, so the same code runs inside or outside a transaction.
class IQueryExecutor {
public:
    using TransactionAction = std::function<QCoro::Task<void>(IQueryExecutor&)>;

    virtual ~IQueryExecutor() = default;

    [[nodiscard]] virtual QCoro::Task<SqlRows> select(QString sql, SqlArguments arguments = {}) = 0;
    // Gives each result row to the reader, which keeps what it needs of it. A database with a
    // thread of its own runs the reader there, so that records are made while the statement
    // steps and no list of rows comes back: the reader then touches nothing but what it
    // fills, which the caller reads once this ends. What the reader throws ends the read and
    // is thrown here. Without a thread of its own, the rows are read here after the select.
    [[nodiscard]] virtual QCoro::Task<void> readRows(QString sql, SqlArguments arguments,
                                                     RowReader reader) {
        const SqlRows rows = co_await select(std::move(sql), std::move(arguments));
        for (const SqlRow& row : rows) {
            reader(row);
        }
    }
    // Gives the number of rows the statement changed.
    [[nodiscard]] virtual QCoro::Task<std::int64_t> execute(QString sql,
                                                            SqlArguments arguments = {}) = 0;
    // Gives the new row's id.
    [[nodiscard]] virtual QCoro::Task<std::int64_t> insert(QString sql,
                                                           SqlArguments arguments = {}) = 0;
    // Runs a script of statements without arguments.
    [[nodiscard]] virtual QCoro::Task<void> executeScript(QString sql) = 0;
    // Runs every row of the batch as one piece of work of the database, inside the open
    // transaction or else in a transaction of its own: when a row fails, no row of the batch
    // stays and the error is thrown. An empty batch does nothing.
    [[nodiscard]] virtual QCoro::Task<void> batch(SqlBatch batch) = 0;

    // Runs the action in a transaction (a savepoint when one is open already): committed when
    // the action returns, rolled back when it throws, and the exception passed on. Other work
    // on the database waits until the transaction has ended.
    [[nodiscard]] virtual QCoro::Task<void> transaction(TransactionAction action) = 0;
};

}  // namespace tarnwell
