#pragma once

#include <QCoroTask>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/datasource/db/offline/i_db_data_source.h"
#include "dataset_db_manager.h"

namespace tarnwell {

// The sync-control table's data source, through its dataset manager. Maps no errors.
class SyncControlDataSource : public IDBDataSource<DatasetDBManager> {
public:
    using IDBDataSource::IDBDataSource;

    [[nodiscard]] QCoro::Task<bool> hasUserSyncedData(std::int64_t erpInstanceId,
                                                      std::int64_t userId) const {
        return manager().hasUserSyncedData(erpInstanceId, userId);
    }
    [[nodiscard]] QCoro::Task<void> recordFirstRunEnd(std::int64_t erpInstanceId,
                                                      std::int64_t userId,
                                                      DatasetDBManager::FirstRunEnd end) const {
        return manager().recordFirstRunEnd(erpInstanceId, userId, end);
    }
    // The named datasets' rows of the ERP instance, whichever user wrote them.
    [[nodiscard]] QCoro::Task<void> deleteByDatesetNames(std::vector<DatasetName> names,
                                                         std::int64_t erpInstanceId) const {
        return manager().deleteByDatesetNames(std::move(names), erpInstanceId);
    }
};

}  // namespace tarnwell
