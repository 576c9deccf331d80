/*
 * Keeps the saved data of form parts as history rows, of which the newest carries is_lasted = 1. A
 * save clears that flag on the part's older rows and adds a flagged one, so earlier data stays in
 * the table. The reads rely on at most one flagged row per job and part. insertFormPartHistory
 * adds a flagged row without clearing, so it belongs to a part that has none yet, which
 * isLatestFormPartHistoryCreated can tell.
 */
#include "form_history_data_access.h"

#include "core/error/exception.h"
#include "core/error/failures.h"
#include "core/error/state_error.h"
#include "core/utils/crash_reporter.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace tarnwell {

namespace {

// Has no LIMIT, so that a second flagged row shows up and getLatestFormHistory can refuse it.
const QString kLatestOfPart = QStringLiteral(
    "SELECT * FROM \"form_history_schema\" WHERE \"job_id\" = ? AND \"form_part_id\" = ? "
    "AND \"is_lasted\" = 1");
const QString kClearLatest = QStringLiteral(
    "UPDATE \"form_history_schema\" SET \"is_lasted\" = 0 "
    "WHERE \"job_id\" = ? AND \"form_id\" = ? AND \"form_part_id\" = ?");

// Builds a row that is already flagged as the latest; whoever inserts it must see to it that no
// other row of the part still is.
FormHistorySchemaCompanion latestRow(QString data, std::int64_t formId, std::int64_t formPartId,
                                     bool isCompleted, std::int64_t jobId) {
    FormHistorySchemaCompanion values;
    values.jobId = jobId;
    values.formId = formId;
    values.formPartId = std::optional<std::int64_t>(formPartId);
    values.data = std::move(data);
    values.isLasted = true;
    values.isCompleted = isCompleted;
    return values;
}

// The arguments that name the part: job, form, part.
QCoro::Task<void> replaceLatest(IQueryExecutor& transaction, SqlArguments part,
                                FormHistorySchemaCompanion values) {
    // The clearing must come before the insert, or it would take the flag off the new row too.
    // With rows 1 and 2 and the flag on 2, a save leaves both unflagged and row 3 flagged.
    QString sql = kClearLatest;
    co_await transaction.execute(std::move(sql), std::move(part));
    const $FormHistorySchemaTable history(transaction);
    co_await history.insert(transaction, std::move(values));
}

}  // namespace

QCoro::Task<Either<AnyFailure, Unit>> FormHistoryDataAccess::saveFormHistoryData(
    IQueryExecutor& executor, QString data, std::int64_t formId, std::int64_t formPartId,
    bool isCompleted, std::int64_t jobId) {
    FormHistorySchemaCompanion values =
        latestRow(std::move(data), formId, formPartId, isCompleted, jobId);
    SqlArguments part{SqlValue(jobId), SqlValue(formId), SqlValue(formPartId)};
    // The captures are copies, and replaceLatest takes its own copies by value, so the task it
    // returns does not depend on this lambda still existing. Only the transaction is passed by
    // reference.
    IQueryExecutor::TransactionAction save = [part, values](IQueryExecutor& transaction) {
        return replaceLatest(transaction, part, values);
    };
    std::optional<AnyFailure> failure;
    try {
        // One transaction for both statements: if the insert fails, the clearing is undone and the
        // part keeps its former latest row.
        co_await executor.transaction(std::move(save));
    } catch (const std::exception& error) {
        CrashReporter::recordException(error);
        failure = AnyFailure(
            DBFailure(QStringLiteral("Error saving form history data"), exceptionText(error)));
    }
    if (failure) {
        co_return Left(std::move(*failure));
    }
    co_return Right();
}

// Starts a part's history with its initial data as a row not yet completed. Errors are thrown
// here, not returned as a Left as in saveFormHistoryData.
QCoro::Task<std::int64_t> FormHistoryDataAccess::insertFormPartHistory(
    IQueryExecutor& executor, std::int64_t formId, std::int64_t formPartId, std::int64_t jobId,
    quillmere::ValueMap initialData) {
    const $FormHistorySchemaTable history(executor);
    FormHistorySchemaCompanion values =
        latestRow(quillmere::Serialiser::serialize(initialData), formId, formPartId, false, jobId);
    co_return co_await history.insert(executor, std::move(values));
}

QCoro::Task<std::optional<DB_FormHistory>> FormHistoryDataAccess::getLatestFormHistory(
    IQueryExecutor& executor, std::int64_t formPartId, std::int64_t jobId) {
    QString sql = kLatestOfPart;
    SqlArguments arguments{SqlValue(jobId), SqlValue(formPartId)};
    const SqlRows rows = co_await executor.select(std::move(sql), std::move(arguments));
    // Two flagged rows break the rule of one latest row, so this throws instead of picking one.
    if (rows.size() > 1) {
        throw StateError("Too many elements");
    }
    if (rows.empty()) {
        co_return std::nullopt;
    }
    co_return DB_FormHistory::read(rows.front());
}

// Goes through getLatestFormHistory, so it also throws StateError when two rows are flagged.
QCoro::Task<bool> FormHistoryDataAccess::isLatestFormPartHistoryCreated(IQueryExecutor& executor,
                                                                        std::int64_t formPartId,
                                                                        std::int64_t jobId) {
    const std::optional<DB_FormHistory> latest =
        co_await getLatestFormHistory(executor, formPartId, jobId);
    co_return latest.has_value();
}

QCoro::Task<std::int64_t> FormHistoryDataAccess::deleteFormPartHistoryData(
    IQueryExecutor& executor, std::int64_t formPartId) {
    // Matches by part alone: older rows go along with the latest one.
    QString sql = QStringLiteral("DELETE FROM \"form_history_schema\" WHERE \"form_part_id\" = ?");
    SqlArguments arguments{SqlValue(formPartId)};
    co_return co_await executor.execute(std::move(sql), std::move(arguments));
}

}  // namespace tarnwell
