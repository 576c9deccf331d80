#pragma once

#include <QCoroTask>
#include <memory>

#include "i_query_executor.h"
#include "insert_mode.h"
#include "table_definition.h"

namespace tarnwell {

// The base of the small managers of one table: inserts companions into it. A companion gives
// its present values with toInsertValues(). Values that fail the table's checks throw
// InvalidDataException; the engine's errors (a broken constraint) throw SqliteException.
template <typename Companion>
class DriftDBManager {
public:
    DriftDBManager(std::shared_ptr<IQueryExecutor> database, const TableDefinition& table)
        : database_(std::move(database)), table_(table) {}
    virtual ~DriftDBManager() = default;

    [[nodiscard]] QCoro::Task<std::int64_t> insert(Companion companion,
                                                   InsertMode mode = InsertMode::insert) {
        return insert(*database_, std::move(companion), mode);
    }
    [[nodiscard]] QCoro::Task<std::int64_t> insert(IQueryExecutor& executor, Companion companion,
                                                   InsertMode mode = InsertMode::insert) {
        if constexpr (requires { companion.toString(); }) {
            // The companion names itself in the message of values that fail.
            auto describe = [&companion] {
                return companion.toString();
            };
            return insertInto(executor, table_, companion.toInsertValues(), mode, describe);
        } else {
            return insertInto(executor, table_, companion.toInsertValues(), mode);
        }
    }

    const TableDefinition& table() const { return table_; }
    IQueryExecutor& database() const { return *database_; }

    // The insert itself, for an executor of the caller's choice (an open transaction), which
    // must outlive the returned task. Invalid values throw at the call, before any task exists;
    // the columns left out that have a client default get it here.
    [[nodiscard]] static QCoro::Task<std::int64_t> insertInto(
        IQueryExecutor& executor, const TableDefinition& table, InsertValues values,
        InsertMode mode, const std::function<QString()>& describe = nullptr) {
        table.validateInsert(values, describe);
        table.addClientDefaults(values);
        auto statement = table.insertStatement(std::move(values), mode);
        return executor.insert(std::move(statement.first), std::move(statement.second));
    }

private:
    std::shared_ptr<IQueryExecutor> database_;
    const TableDefinition& table_;
};

}  // namespace tarnwell
