#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <optional>

#include "core/data/datasource/db/offline/i_query_executor.h"
#include "core/domain/either.h"
#include "core/error/any_failure.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"
#include "quillmere/src/core/value.h"
#include "quillmere/src/core/value_map.h"

namespace tarnwell {

// The answer history of job form parts: each save appends the part's whole answers, and one row
// per job and part carries the latest flag. Every operation runs on the executor given: the
// database, or a transaction open on it, so that a caller's transaction never waits on itself.
class IFormHistoryDataAccess {
public:
    virtual ~IFormHistoryDataAccess() = default;

    // In a transaction of its own, or a savepoint inside the executor's: clears the latest flag
    // of the part's rows, then appends the answers as the latest row. Any error is reported,
    // changes nothing and gives "Error saving form history data".
    [[nodiscard]] virtual QCoro::Task<Either<AnyFailure, Unit>> saveFormHistoryData(
        IQueryExecutor& executor, QString data, std::int64_t formId, std::int64_t formPartId,
        bool isCompleted, std::int64_t jobId) = 0;
    // Appends a latest row of the initial answers ("{}" for none) without touching other rows:
    // only for a part that has no latest row yet. Gives the new row's id.
    [[nodiscard]] virtual QCoro::Task<std::int64_t> insertFormPartHistory(
        IQueryExecutor& executor, std::int64_t formId, std::int64_t formPartId, std::int64_t jobId,
        quillmere::ValueMap initialData = {}) = 0;
    // None without a latest row; two latest rows throw StateError.
    [[nodiscard]] virtual QCoro::Task<std::optional<DB_FormHistory>> getLatestFormHistory(
        IQueryExecutor& executor, std::int64_t formPartId, std::int64_t jobId) = 0;
    [[nodiscard]] virtual QCoro::Task<bool> isLatestFormPartHistoryCreated(IQueryExecutor& executor,
                                                                           std::int64_t formPartId,
                                                                           std::int64_t jobId) = 0;
    // Gives the number of rows deleted.
    [[nodiscard]] virtual QCoro::Task<std::int64_t> deleteFormPartHistoryData(
        IQueryExecutor& executor, std::int64_t formPartId) = 0;
};

}  // namespace tarnwell
