#pragma once

#include <QCoroTask>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/domain/either.h"
#include "core/error/any_failure.h"
#include "features/data_synchronisation_management/data/datasources/sync_control_data_source.h"

namespace tarnwell {

// The sync-control bookkeeping for the domain: answers on the Right side. It maps no errors:
// a database error is thrown to whoever awaits, never turned into a Left.
class DBSyncControlRepository {
public:
    explicit DBSyncControlRepository(std::shared_ptr<SyncControlDataSource> dataSource);

    // Whether the first synchronisation of this user in this ERP instance has ended.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, bool>> hasUserSyncedData(
        std::int64_t erpInstanceId, std::int64_t userId) const;
    // Records how the first synchronisation of this user in this ERP instance ended.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> recordFirstRunEnd(
        std::int64_t erpInstanceId, std::int64_t userId, DatasetDBManager::FirstRunEnd end) const;
    // Deletes the named datasets' rows of the ERP instance, whichever user wrote them.
    [[nodiscard]] QCoro::Task<Either<AnyFailure, Unit>> deleteByDatesetNames(
        std::vector<DatasetName> names, std::int64_t erpInstanceId) const;

private:
    std::shared_ptr<SyncControlDataSource> dataSource_;
};

}  // namespace tarnwell
