/*
 * Reads one user's latest synchronisation of one dataset with a single select, and lets the
 * business_data_access helpers take the id, the first control row and the last date from the same
 * rows.
 */
#include "sync_data_access.h"

#include "business_data_access.h"

namespace tarnwell {

SyncDataAccess::SyncDataAccess(std::shared_ptr<IQueryExecutor> database, DatasetName syncDataset)
    : database_(std::move(database)), syncDataset_(syncDataset) {
}

QCoro::Task<LastSynchronisationRecord> SyncDataAccess::getLatestSyncDate(
    std::int64_t erpInstanceId, std::int64_t userId) const {
    SqlArguments arguments{SqlValue(erpInstanceId), SqlValue(userId),
                           SqlValue(syncDataset_.displayName())};
    // The local copy keeps the executor alive while the select is suspended. After it only locals
    // and parameters are read, no members.
    const std::shared_ptr<IQueryExecutor> database = database_;
    const SqlRows rows = co_await database->select(
        business_data_access::latestUserSynchronisationStatement(), std::move(arguments));
    LastSynchronisationRecord record{
        business_data_access::firstDatasetId(rows), business_data_access::firstSyncControl(rows),
        business_data_access::lastSyncDate(rows, erpInstanceId, userId)};
    co_return record;
}

}  // namespace tarnwell
