#pragma once

#include <memory>

#include "core/data/datasource/db/offline/i_query_executor.h"
#include "features/data_synchronisation_management/domain/dataset_name.h"
#include "i_sync_data_access.h"

namespace tarnwell {

// The base of the job and the file data access: it reads the sync date of the dataset the
// reader names (job or file). Unlike a reference dataset's, that date belongs to one user.
class SyncDataAccess : public virtual ISyncDataAccess {
public:
    SyncDataAccess(std::shared_ptr<IQueryExecutor> database, DatasetName syncDataset);

    [[nodiscard]] QCoro::Task<LastSynchronisationRecord> getLatestSyncDate(
        std::int64_t erpInstanceId, std::int64_t userId) const override;

protected:
    IQueryExecutor& database() const { return *database_; }

private:
    std::shared_ptr<IQueryExecutor> database_;
    DatasetName syncDataset_;
};

}  // namespace tarnwell
