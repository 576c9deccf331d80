#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/data/datasource/db/offline/generated_table.h"
#include "core/data/datasource/db/offline/i_query_executor.h"
#include "core/data/datasource/db/tables/db.h"
#include "core/domain/either.h"
#include "core/error/any_failure.h"
#include "core/error/state_error.h"
#include "features/data_synchronisation_management/domain/dataset_name.h"
#include "features/data_synchronisation_management/domain/last_synchronisation_record.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

namespace business_data_access {

// The DBFailure of an error thrown by an operation of the dataset, after the error has gone to
// the crash reporter: the display name, then what kind of error it was.
AnyFailure failureOf(const DatasetName& dataset, std::exception_ptr error);

// The dataset's dataset_schema row joined with the sync-control rows of the ERP instance; its
// arguments are the ERP instance id and the display name.
QString latestSynchronisationStatement();
// The same over the sync-control rows of one user of the ERP instance; its arguments are the
// ERP instance id, the user id and the display name.
QString latestUserSynchronisationStatement();
// The first row's dataset id; no row throws StateError.
std::int64_t firstDatasetId(const SqlRows& rows);
// The first row's sync-control row, none when it has none.
std::optional<sync_control> firstSyncControl(const SqlRows& rows);
// The date of the last row whose sync-control row belongs to the ERP instance.
std::optional<DateTime> lastSyncDate(const SqlRows& rows, std::int64_t erpInstanceId);
// The date of the last row whose sync-control row belongs to the ERP instance and the user.
std::optional<DateTime> lastSyncDate(const SqlRows& rows, std::int64_t erpInstanceId,
                                     std::int64_t userId);

[[nodiscard]] QCoro::Task<void> clearTable(IQueryExecutor& executor, const TableDefinition& table);
// Deletes the rows of the stored registration's ERP instance when the table has that column,
// else every row. No stored ERP instance id throws before anything is deleted.
[[nodiscard]] QCoro::Task<void> clearTableOfCurrentErpInstance(IQueryExecutor& executor,
                                                               const TableDefinition& table);
// Inserts the row, or overwrites every given column of the row with the same id.
[[nodiscard]] QCoro::Task<void> upsertSyncControl(IQueryExecutor& executor,
                                                  SyncControlSchemaCompanion values);
// The condition of a record id in an ERP instance, of a table keyed by both, and its
// arguments for the stored registration's ERP instance (none stored throws).
inline const QString kIdInErpInstance = QStringLiteral("\"id\" = ? AND \"erp_instance_id\" = ?");
SqlArguments idInCurrentErpInstance(std::int64_t id);

}  // namespace business_data_access

// The table side of one downloadable dataset: its live table and staging twin, the swap from
// one into the other, its sync-control row and its last synchronisation. A subclass names the
// dataset and its two tables. The tables and the database must outlive every task started.
//
// Statements run on database() unless an executor is given: inside a transaction, every
// statement of the swap takes the transaction's executor.
template <typename Primary, typename Staging>
class BusinessDataAccess {
public:
    using PrimaryValues = typename Primary::Companion;
    using StagingValues = typename Staging::Companion;
    using PrimaryTable = GeneratedTable<Primary, PrimaryValues>;
    using StagingTable = GeneratedTable<Staging, StagingValues>;

    virtual ~BusinessDataAccess() = default;

    // Its display name finds the dataset's row in dataset_schema and begins every failure
    // message.
    virtual DatasetName datasetName() const = 0;
    virtual const PrimaryTable& primaryTable() const = 0;
    virtual const StagingTable& stagingTable() const = 0;
    // Where statements run outside a transaction: the application's database.
    virtual IQueryExecutor& database() const { return *DB::db(); }

    // Runs the action in one transaction of the database and gives it the transaction's
    // executor; an error of the action rolls everything back and is thrown again.
    [[nodiscard]] QCoro::Task<void> executeInTransaction(
        IQueryExecutor::TransactionAction action) const {
        return database().transaction(std::move(action));
    }

    // One batch of insert-or-replace (a row with the same key is replaced). Values that fail
    // the table's checks give a DBFailure and nothing is written; an error of the engine (a
    // broken constraint) is thrown when the batch runs, and no row of the batch stays.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> insertStagingTable(
        std::vector<StagingValues> values) const {
        auto started = handleDBOperation([this, &values] {
            return stagingTable().insertAll(database(), values, InsertMode::insertOrReplace);
        });
        if (started.isLeft()) {
            co_return Left(started.left());
        }
        co_await started.right();
        co_return Right();
    }

    [[nodiscard]] QCoro::Task<void> clearStagingTable() const {
        return business_data_access::clearTable(database(), *stagingTable().tableDefinition());
    }

    // In the database's order.
    [[nodiscard]] QCoro::Task<std::vector<Staging>> getAllStagingTableObjects() const {
        return stagingTable().select(database(), QString());
    }

    // One batch of insert-or-replace; errors are thrown.
    [[nodiscard]] QCoro::Task<void> insertPrimaryTable(IQueryExecutor& executor,
                                                       std::vector<PrimaryValues> values) const {
        return primaryTable().insertAll(executor, values, InsertMode::insertOrReplace);
    }
    [[nodiscard]] QCoro::Task<void> insertPrimaryTable(std::vector<PrimaryValues> values) const {
        return insertPrimaryTable(database(), std::move(values));
    }

    // Runs in the swap's transaction before the live table is written. A dataset whose live
    // table keeps state of the connection's own up to date (the locations' R*Tree) may set it
    // aside here, to be rebuilt once afterwards instead of row by row.
    [[nodiscard]] virtual QCoro::Task<void> prepareLiveTableWrite(IQueryExecutor&) const {
        co_return;
    }

    // The current ERP instance's rows when the table has erp_instance_id, else every row.
    [[nodiscard]] QCoro::Task<void> clearPrimaryTable(IQueryExecutor& executor) const {
        return business_data_access::clearTableOfCurrentErpInstance(
            executor, *primaryTable().tableDefinition());
    }
    [[nodiscard]] QCoro::Task<void> clearPrimaryTable() const {
        return clearPrimaryTable(database());
    }

    // Inserts the row; with the id of an existing row, overwrites that row instead. Values
    // without an id always insert a new row.
    [[nodiscard]] QCoro::Task<void> updateSyncController(IQueryExecutor& executor,
                                                         SyncControlSchemaCompanion values) const {
        return business_data_access::upsertSyncControl(executor, std::move(values));
    }
    [[nodiscard]] QCoro::Task<void> updateSyncController(SyncControlSchemaCompanion values) const {
        return updateSyncController(database(), std::move(values));
    }

    // The dataset's id, its sync-control row of the ERP instance (rows of every user count: the
    // first row of the result) and the date of the last such row. A display name that
    // dataset_schema lacks gives the state-error DBFailure.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, LastSynchronisationRecord>>
    getLatestSynchronisationRecord(std::int64_t erpInstanceId) const {
        auto query = handleDBOperation([this, erpInstanceId] {
            SqlArguments arguments{SqlValue(erpInstanceId), SqlValue(datasetName().displayName())};
            return database().select(business_data_access::latestSynchronisationStatement(),
                                     std::move(arguments));
        });
        if (query.isLeft()) {
            co_return Left(query.left());
        }
        const SqlRows rows = co_await query.right();
        const std::optional<DateTime> lastSyncDate =
            business_data_access::lastSyncDate(rows, erpInstanceId);
        auto datasetId =
            handleDBOperation([&rows] { return business_data_access::firstDatasetId(rows); });
        if (datasetId.isLeft()) {
            co_return Left(datasetId.left());
        }
        auto syncControl =
            handleDBOperation([&rows] { return business_data_access::firstSyncControl(rows); });
        if (syncControl.isLeft()) {
            co_return Left(syncControl.left());
        }
        LastSynchronisationRecord record{datasetId.right(), syncControl.right(), lastSyncDate};
        co_return Right(std::move(record));
    }

    // The live row of the id in the current ERP instance. Note: the id must exist; no row
    // throws StateError when the task is awaited, unmapped.
    [[nodiscard]] QCoro::Task<Primary> getItemById(std::int64_t id) const {
        SqlArguments arguments = business_data_access::idInCurrentErpInstance(id);
        std::vector<Primary> rows = co_await primaryTable().select(
            database(), business_data_access::kIdInErpInstance, std::move(arguments));
        if (rows.empty()) {
            throw StateError();
        }
        Primary first = std::move(rows.front());
        co_return first;
    }

    // The operation's result on the Right (Unit for none). An error thrown by the call goes to
    // the crash reporter and gives a DBFailure: the display name followed by ": database state
    // error." (a state error, with its text), ": database argument error." (an argument, range
    // or length error, with its message) or ": database general error." (anything else, with
    // its text). Note: an operation that returns a task is not awaited here; what that task
    // throws reaches whoever awaits it, unmapped.
    template <typename Operation>
    auto handleDBOperation(Operation&& operation) const {
        using Result = std::invoke_result_t<Operation>;
        using Value = std::conditional_t<std::is_void_v<Result>, Unit, Result>;
        using Outcome = Either<AnyFailure, Value>;
        try {
            if constexpr (std::is_void_v<Result>) {
                std::forward<Operation>(operation)();
                return Outcome(Right());
            } else {
                return Outcome(Right(std::forward<Operation>(operation)()));
            }
        } catch (...) {
            return Outcome(
                Left(business_data_access::failureOf(datasetName(), std::current_exception())));
        }
    }
};

}  // namespace tarnwell
