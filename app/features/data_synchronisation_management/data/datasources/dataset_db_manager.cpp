#include "dataset_db_manager.h"

#include <QStringList>

#include "core/data/datasource/db/offline/sql_placeholders.h"

namespace tarnwell {

DatasetDBManager::DatasetDBManager(std::shared_ptr<IQueryExecutor> database)
    : DriftDBManager(std::move(database), $SyncControlSchemaTable::declaration()) {
}

QCoro::Task<bool> DatasetDBManager::hasUserSyncedData(std::int64_t erpInstanceId,
                                                      std::int64_t userId) {
    QString sql = QStringLiteral(
        "SELECT \"id\" FROM \"sync_control_schema\""
        " WHERE \"erp_instance_id\" = ? AND \"user_id\" = ? LIMIT 1");
    SqlArguments arguments{SqlValue(erpInstanceId), SqlValue(userId)};
    const SqlRows rows = co_await database().select(std::move(sql), std::move(arguments));
    co_return !rows.empty();
}

QCoro::Task<void> DatasetDBManager::deleteByDatesetNames(std::vector<DatasetName> names,
                                                         std::int64_t erpInstanceId) {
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
    QString sql = QStringLiteral("DELETE FROM \"sync_control_schema\" WHERE \"dataset_id\" IN (")
                  + sqlPlaceholders(arguments.size())
                  + QStringLiteral(") AND \"erp_instance_id\" = ?");
    arguments.push_back(SqlValue(erpInstanceId));
    co_await database().execute(std::move(sql), std::move(arguments));
}

}  // namespace tarnwell
