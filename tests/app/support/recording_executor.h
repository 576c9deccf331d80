#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <exception>
#include <memory>
#include <vector>

#include "core/data/datasource/db/offline/i_query_executor.h"

namespace tarnwell::testing {

// Passes every call on to the executor it decorates and writes down what ran, in the order the
// pieces of work end: one entry per call, and so per job of the database's worker (a
// transaction adds its begin and its end). Work inside a transaction is recorded at the
// transaction's depth, through a recorder around the transaction's own executor.
class RecordingExecutor final : public IQueryExecutor {
public:
    struct Entry {
        QString kind;  // select, execute, insert, script, batch, begin, commit, rollback
        QString sql;
        std::size_t rows = 0;  // argument rows of a batch
        int depth = 0;         // 0 outside any transaction
    };
    struct Log {
        std::vector<Entry> entries;

        // "kind@depth", or "kind@depth sql" when the statement is asked for.
        QStringList summary(bool withSql = false) const {
            QStringList lines;
            for (const Entry& entry : entries) {
                QString line = entry.kind + QLatin1Char('@') + QString::number(entry.depth);
                if (withSql && !entry.sql.isEmpty()) {
                    line += QLatin1Char(' ') + entry.sql;
                }
                lines << line;
            }
            return lines;
        }
        std::vector<Entry> ofKind(const QString& kind) const {
            std::vector<Entry> found;
            for (const Entry& entry : entries) {
                if (entry.kind == kind) {
                    found.push_back(entry);
                }
            }
            return found;
        }
    };

    explicit RecordingExecutor(IQueryExecutor& inner,
                               std::shared_ptr<Log> log = std::make_shared<Log>(), int depth = 0)
        : inner_(inner), log_(std::move(log)), depth_(depth) {}

    Log& log() const { return *log_; }

    [[nodiscard]] QCoro::Task<SqlRows> select(QString sql, SqlArguments arguments = {}) override {
        SqlRows rows = co_await inner_.select(sql, std::move(arguments));
        record(QStringLiteral("select"), sql);
        co_return rows;
    }
    [[nodiscard]] QCoro::Task<std::int64_t> execute(QString sql,
                                                    SqlArguments arguments = {}) override {
        const std::int64_t changes = co_await inner_.execute(sql, std::move(arguments));
        record(QStringLiteral("execute"), sql);
        co_return changes;
    }
    [[nodiscard]] QCoro::Task<std::int64_t> insert(QString sql,
                                                   SqlArguments arguments = {}) override {
        const std::int64_t id = co_await inner_.insert(sql, std::move(arguments));
        record(QStringLiteral("insert"), sql);
        co_return id;
    }
    [[nodiscard]] QCoro::Task<void> executeScript(QString sql) override {
        co_await inner_.executeScript(sql);
        record(QStringLiteral("script"), sql);
    }
    [[nodiscard]] QCoro::Task<void> batch(SqlBatch batch) override {
        const QString sql = batch.isEmpty() ? QString() : batch.statements().front().sql;
        const std::size_t rows = batch.rowCount();
        co_await inner_.batch(std::move(batch));
        record(QStringLiteral("batch"), sql, rows);
    }
    [[nodiscard]] QCoro::Task<void> transaction(TransactionAction action) override {
        std::shared_ptr<Log> log = log_;
        const int depth = depth_ + 1;
        TransactionAction recorded = [action, log, depth](IQueryExecutor& inner) {
            return runRecorded(action, log, depth, inner);
        };
        std::exception_ptr failure;
        try {
            co_await inner_.transaction(std::move(recorded));
        } catch (...) {
            failure = std::current_exception();
        }
        const QString end = failure ? QStringLiteral("rollback") : QStringLiteral("commit");
        log_->entries.push_back({end, {}, 0, depth});
        if (failure) {
            std::rethrow_exception(failure);
        }
    }

private:
    [[nodiscard]] static QCoro::Task<void> runRecorded(TransactionAction action,
                                                       std::shared_ptr<Log> log, int depth,
                                                       IQueryExecutor& inner) {
        log->entries.push_back({QStringLiteral("begin"), {}, 0, depth});
        RecordingExecutor recorder(inner, log, depth);
        co_await action(recorder);
    }

    void record(const QString& kind, const QString& sql, std::size_t rows = 0) {
        log_->entries.push_back({kind, sql, rows, depth_});
    }

    IQueryExecutor& inner_;
    std::shared_ptr<Log> log_;
    int depth_;
};

}  // namespace tarnwell::testing
