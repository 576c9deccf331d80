/*
 * Holds the parts of the dataset table access that do not depend on the row types, so the class
 * template can call them for every dataset. One group builds the synchronisation query and picks
 * the dataset id, the sync-control row and the last date out of its rows. Another clears tables
 * and upserts sync-control rows on the executor it is handed, which lets the same code run inside
 * or outside a transaction. Errors become failures in failureOf, which reports them first.
 */
#include "business_data_access.h"

#include <stdexcept>

#include "core/data/datasource/db/offline/invalid_argument_exception.h"
#include "core/domain/i_registration_context.h"
#include "core/error/failures.h"
#include "core/utils/crash_reporter.h"

namespace tarnwell::business_data_access {

namespace {

const QString kErpInstanceIdColumn = QStringLiteral("erp_instance_id");
const QString kStateError = QStringLiteral(": database state error.");
const QString kArgumentError = QStringLiteral(": database argument error.");
const QString kGeneralError = QStringLiteral(": database general error.");
const QString kUnknownError = QStringLiteral("Unknown error");

// The joined query returns columns of two tables, so a sync-control column is looked up as this
// table name, a dot and the column name.
QString syncControlPrefix() {
    return $SyncControlSchemaTable::declaration().name;
}

// For a display name "Jobs" and kStateError the failure's message is "Jobs: database state
// error.", with the detail kept beside it.
DBFailure reported(const DatasetName& dataset, const QString& suffix, const QString& detail,
                   const std::exception& error) {
    CrashReporter::recordException(error);
    return DBFailure(dataset.displayName() + suffix, detail);
}

// The dataset's row joined with the sync-control rows that meet the filter.
QString synchronisationStatement(const QString& syncControlFilter) {
    // The named subquery only joins; its own columns are not selected.
    return QStringLiteral("SELECT ") + $DatasetSchemaTable::declaration().prefixedColumns()
           + QStringLiteral(", ") + $SyncControlSchemaTable::declaration().prefixedColumns()
           + QStringLiteral(
               " FROM \"dataset_schema\""
               " LEFT OUTER JOIN (SELECT * FROM \"sync_control_schema\" WHERE ")
           + syncControlFilter
           + QStringLiteral(
               ") AS \"FilteredSyncControlsByErpId\""
               " ON \"dataset_schema\".\"id\" = \"FilteredSyncControlsByErpId\".\"dataset_id\""
               " LEFT OUTER JOIN \"sync_control_schema\""
               " ON \"sync_control_schema\".\"id\" = \"FilteredSyncControlsByErpId\".\"id\""
               " WHERE \"dataset_schema\".\"display_name\" = ?");
}

// The date of the last row whose sync-control row has the ERP instance and, when given, the
// user.
std::optional<DateTime> lastMatchingSyncDate(const SqlRows& rows, std::int64_t erpInstanceId,
                                             std::optional<std::int64_t> userId) {
    // Each match overwrites the one before, so row order decides and not the dates: matches dated
    // 5 May and then 3 May give 3 May.
    std::optional<DateTime> last;
    const QString erpInstanceColumn = syncControlPrefix() + QStringLiteral(".erp_instance_id");
    const QString userColumn = syncControlPrefix() + QStringLiteral(".user_id");
    for (const SqlRow& row : rows) {
        if (row.integer(erpInstanceColumn) == erpInstanceId
            && (!userId || row.integer(userColumn) == *userId)) {
            last = sync_control::read(row, syncControlPrefix()).lastSyncDate;
        }
    }
    return last;
}

}  // namespace

// Rethrows the stored error to sort it by type. The std::exception handler must stay below the
// specific ones, since it would otherwise take their errors and label them general. The pointer
// must not be null.
AnyFailure failureOf(const DatasetName& dataset, std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const StateError& stateError) {
        return reported(dataset, kStateError, exceptionText(stateError), stateError);
    } catch (const InvalidArgumentException& argument) {
        return reported(dataset, kArgumentError, argument.message(), argument);
    } catch (const std::invalid_argument& argument) {
        return reported(dataset, kArgumentError, exceptionText(argument), argument);
    } catch (const std::out_of_range& range) {
        return reported(dataset, kArgumentError, exceptionText(range), range);
    } catch (const std::length_error& length) {
        return reported(dataset, kArgumentError, exceptionText(length), length);
    } catch (const std::exception& other) {
        return reported(dataset, kGeneralError, exceptionText(other), other);
    } catch (...) {
        // What was thrown is no std::exception and has no text to read, so a fixed one goes to the
        // reporter and into the failure.
        CrashReporter::instance().recordError(kUnknownError, {});
        return DBFailure(dataset.displayName() + kGeneralError, kUnknownError);
    }
}

// Built once, on the first call. The filter's placeholder sits in the subquery, ahead of the one
// for the display name, which fixes the order of the arguments.
QString latestSynchronisationStatement() {
    static const QString statement =
        synchronisationStatement(QStringLiteral("\"sync_control_schema\".\"erp_instance_id\" = ?"));
    return statement;
}

// Both filter placeholders precede the display name, so the user id is bound second and the name
// third.
QString latestUserSynchronisationStatement() {
    static const QString statement =
        synchronisationStatement(QStringLiteral("\"sync_control_schema\".\"erp_instance_id\" = ?"
                                                " AND \"sync_control_schema\".\"user_id\" = ?"));
    return statement;
}

std::int64_t firstDatasetId(const SqlRows& rows) {
    // The outer joins keep the dataset's row even without any sync-control row, so an empty result
    // means that the display name matched nothing.
    if (rows.empty()) {
        throw StateError();
    }
    return DB_Dataset::read(rows.front(), $DatasetSchemaTable::declaration().name).id;
}

std::optional<sync_control> firstSyncControl(const SqlRows& rows) {
    if (rows.empty()) {
        throw StateError();
    }
    const SqlValue* id = rows.front().find(syncControlPrefix() + QStringLiteral(".id"));
    // A dataset with no matching sync-control row still yields a row, with NULL in these columns.
    // Testing the id first keeps such a row from being read as a sync_control.
    if (id == nullptr || isNull(*id)) {
        return std::nullopt;
    }
    return sync_control::read(rows.front(), syncControlPrefix());
}

std::optional<DateTime> lastSyncDate(const SqlRows& rows, std::int64_t erpInstanceId) {
    return lastMatchingSyncDate(rows, erpInstanceId, std::nullopt);
}

std::optional<DateTime> lastSyncDate(const SqlRows& rows, std::int64_t erpInstanceId,
                                     std::int64_t userId) {
    return lastMatchingSyncDate(rows, erpInstanceId, userId);
}

QCoro::Task<void> clearTable(IQueryExecutor& executor, const TableDefinition& table) {
    QString sql = QStringLiteral("DELETE FROM ") + quotedIdentifier(table.name);
    co_await executor.execute(std::move(sql));
}

QCoro::Task<void> clearTableOfCurrentErpInstance(IQueryExecutor& executor,
                                                 const TableDefinition& table) {
    if (table.indexOf(kErpInstanceIdColumn) < 0) {
        co_await clearTable(executor, table);
        // Leaving here matters: the statement below names a column that this table lacks.
        co_return;
    }
    SqlArguments arguments{SqlValue(std::int64_t{IRegistrationContext::current().erpInstanceId()})};
    QString sql = QStringLiteral("DELETE FROM ") + quotedIdentifier(table.name)
                  + QStringLiteral(" WHERE ") + quotedIdentifier(kErpInstanceIdColumn)
                  + QStringLiteral(" = ?");
    co_await executor.execute(std::move(sql), std::move(arguments));
}

// Awaits the insert instead of returning its task, so that the local table object lives in this
// coroutine until the insert has finished.
QCoro::Task<void> upsertSyncControl(IQueryExecutor& executor, SyncControlSchemaCompanion values) {
    const $SyncControlSchemaTable table(executor);
    co_await table.insertOnConflictUpdate(executor, std::move(values));
}

// The order follows the placeholders of kIdInErpInstance: id 7 in ERP instance 3 gives 7, then 3.
// Swapped, the condition would still run but look for another row.
SqlArguments idInCurrentErpInstance(std::int64_t id) {
    return {SqlValue(id), SqlValue(std::int64_t{IRegistrationContext::current().erpInstanceId()})};
}

}  // namespace tarnwell::business_data_access
