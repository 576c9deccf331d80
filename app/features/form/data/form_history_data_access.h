/*
 * Implements the form history operations without fields, so one object can serve calls on the
 * database and calls inside a transaction: the executor is an argument each time.
 */
#pragma once

#include "i_form_history_data_access.h"

namespace tarnwell {

// The form history table; it holds no state of its own.
class FormHistoryDataAccess final : public IFormHistoryDataAccess {
public:
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> saveFormHistoryData(
        IQueryExecutor& executor, QString data, std::int64_t formId, std::int64_t formPartId,
        bool isCompleted, std::int64_t jobId) override;
    // The default for initialData stands on the interface only. Default arguments follow the
    // static type of the call, so a call made through this class must pass the map itself.
    [[nodiscard]] QCoro::Task<std::int64_t> insertFormPartHistory(
        IQueryExecutor& executor, std::int64_t formId, std::int64_t formPartId, std::int64_t jobId,
        quillmere::ValueMap initialData) override;
    [[nodiscard]] QCoro::Task<std::optional<DB_FormHistory>> getLatestFormHistory(
        IQueryExecutor& executor, std::int64_t formPartId, std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<bool> isLatestFormPartHistoryCreated(IQueryExecutor& executor,
                                                                   std::int64_t formPartId,
                                                                   std::int64_t jobId) override;
    // Takes no job id, unlike the two reads.
    [[nodiscard]] QCoro::Task<std::int64_t> deleteFormPartHistoryData(
        IQueryExecutor& executor, std::int64_t formPartId) override;
};

}  // namespace tarnwell
