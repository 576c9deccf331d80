/*
 * Records that the first run ended, answers whether it did for an ERP instance and user, and
 * deletes the sync-control rows of named datasets. The end of the first run is itself a
 * sync-control row, under the dataset id kFirstRunDatasetId, so hasUserSyncedData looks for just
 * that row and recordFirstRunEnd replaces it in one transaction.
 */
#include "dataset_db_manager.h"

#include <QStringList>
#include <functional>

#include "core/data/datasource/db/offline/sql_placeholders.h"

namespace tarnwell {

namespace {

[[nodiscard]] QCoro::Task<void> writeFirstRunEnd(std::int64_t erpInstanceId, std::int64_t userId,
                                                 DatasetDBManager::FirstRunEnd end,
                                                 IQueryExecutor& transaction) {
    const SqlValue gate(DatasetDBManager::kFirstRunDatasetId);
    // A skipped first run counts only when another dataset already has a row for this instance and
    // user. The search leaves out the gate's own row, or an earlier end would pass as arrived
    // data. With none found nothing is written, and hasUserSyncedData answers as before.
    if (end == DatasetDBManager::FirstRunEnd::skipped) {
        QString arrived = QStringLiteral(
            "SELECT \"id\" FROM \"sync_control_schema\" WHERE \"erp_instance_id\" = ?"
            " AND \"user_id\" = ? AND \"dataset_id\" <> ? LIMIT 1");
        SqlArguments pair{SqlValue(erpInstanceId), SqlValue(userId), gate};
        const SqlRows found = co_await transaction.select(std::move(arrived), std::move(pair));
        if (found.empty()) {
            co_return;
        }
    }
    // The dataset row goes in before the sync-control row that names its id; a row already there
    // is kept.
    QString dataset = QStringLiteral(
        "INSERT OR IGNORE INTO \"dataset_schema\" (\"id\", \"display_name\") VALUES (?, ?)");
    SqlArguments datasetValues{gate, SqlValue(DatasetDBManager::kFirstRunDisplayName)};
    co_await transaction.execute(std::move(dataset), std::move(datasetValues));
    // Deleting the earlier gate row first leaves one per instance and user, however often the end
    // is recorded.
    QString earlier = QStringLiteral(
        "DELETE FROM \"sync_control_schema\" WHERE \"dataset_id\" = ?"
        " AND \"erp_instance_id\" = ? AND \"user_id\" = ?");
    SqlArguments earlierValues{gate, SqlValue(erpInstanceId), SqlValue(userId)};
    co_await transaction.execute(std::move(earlier), std::move(earlierValues));
    QString row = QStringLiteral(
        "INSERT INTO \"sync_control_schema\" (\"dataset_id\", \"erp_instance_id\","
        " \"user_id\", \"last_sync_date\") VALUES (?, ?, ?, unixepoch())");
    SqlArguments rowValues{gate, SqlValue(erpInstanceId), SqlValue(userId)};
    co_await transaction.insert(std::move(row), std::move(rowValues));
}

}  // namespace

DatasetDBManager::DatasetDBManager(std::shared_ptr<IQueryExecutor> database)
    : DriftDBManager(std::move(database), $SyncControlSchemaTable::declaration()) {
}

QCoro::Task<bool> DatasetDBManager::hasUserSyncedData(std::int64_t erpInstanceId,
                                                      std::int64_t userId) {
    QString sql = QStringLiteral(
        "SELECT \"id\" FROM \"sync_control_schema\" WHERE \"dataset_id\" = ?"
        " AND \"erp_instance_id\" = ? AND \"user_id\" = ? LIMIT 1");
    SqlArguments arguments{SqlValue(kFirstRunDatasetId), SqlValue(erpInstanceId), SqlValue(userId)};
    const SqlRows rows = co_await database().select(std::move(sql), std::move(arguments));
    co_return !rows.empty();
}

QCoro::Task<void> DatasetDBManager::recordFirstRunEnd(std::int64_t erpInstanceId,
                                                      std::int64_t userId, FirstRunEnd end) {
    // bind_front fixes the first three arguments; the transaction's executor comes as the last,
    // and the statements must go through it to take effect together.
    IQueryExecutor::TransactionAction action =
        std::bind_front(&writeFirstRunEnd, erpInstanceId, userId, end);
    co_await database().transaction(std::move(action));
}

QCoro::Task<void> DatasetDBManager::deleteByDatesetNames(std::vector<DatasetName> names,
                                                         std::int64_t erpInstanceId) {
    // Without names the IN list would have no placeholders, and there is nothing to delete.
    if (names.empty()) {
        co_return;
    }
    SqlArguments displayNames;
    for (const DatasetName& name : names) {
        displayNames.push_back(SqlValue(name.displayName()));
    }
    QString select =
        QStringLiteral("SELECT \"id\" FROM \"dataset_schema\" WHERE \"display_name\" IN (")
        + sqlPlaceholders(displayNames.size()) + QLatin1Char(')');
    const SqlRows datasets = co_await database().select(std::move(select), std::move(displayNames));
    if (datasets.empty()) {
        co_return;
    }
    SqlArguments arguments;
    for (const SqlRow& dataset : datasets) {
        arguments.push_back(SqlValue(*dataset.integer(QStringLiteral("id"))));
    }
    // The condition names no user, so the rows of all users of the instance go. The ids fill the
    // IN list and the instance must come last: ids 3 and 7 with instance 5 bind as 3, 7, 5.
    QString sql = QStringLiteral("DELETE FROM \"sync_control_schema\" WHERE \"dataset_id\" IN (")
                  + sqlPlaceholders(arguments.size())
                  + QStringLiteral(") AND \"erp_instance_id\" = ?");
    arguments.push_back(SqlValue(erpInstanceId));
    co_await database().execute(std::move(sql), std::move(arguments));
}

}  // namespace tarnwell
