/*
 * Passes three sync-control requests on to the data source and wraps each answer in the Right side
 * of an Either. Each method awaits the data source before it answers, so a Right means that the
 * database work has finished, and no Left is built here.
 */
#include "db_sync_control_repository.h"

namespace tarnwell {

DBSyncControlRepository::DBSyncControlRepository(std::shared_ptr<SyncControlDataSource> dataSource)
    : dataSource_(std::move(dataSource)) {
}

QCoro::Task<Either<AnyFailure, bool>> DBSyncControlRepository::hasUserSyncedData(
    std::int64_t erpInstanceId, std::int64_t userId) const {
    const bool synced = co_await dataSource_->hasUserSyncedData(erpInstanceId, userId);
    co_return Right(synced);
}

QCoro::Task<Either<AnyFailure, Unit>> DBSyncControlRepository::recordFirstRunEnd(
    std::int64_t erpInstanceId, std::int64_t userId, DatasetDBManager::FirstRunEnd end) const {
    co_await dataSource_->recordFirstRunEnd(erpInstanceId, userId, end);
    co_return Right();
}

QCoro::Task<Either<AnyFailure, Unit>> DBSyncControlRepository::deleteByDatesetNames(
    std::vector<DatasetName> names, std::int64_t erpInstanceId) const {
    // The list is a by-value parameter and is moved on, so the caller's vector need not outlive
    // the suspension.
    co_await dataSource_->deleteByDatesetNames(std::move(names), erpInstanceId);
    co_return Right();
}

}  // namespace tarnwell
