#pragma once

#include <QCoroTask>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/data/datasource/db/offline/drift_db_manager.h"
#include "features/data_synchronisation_management/domain/dataset_name.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"

namespace tarnwell {

// The sync-control rows as the first-run gate and the failure correction see them. Nothing is
// caught: a database error reaches whoever awaits.
class DatasetDBManager : public DriftDBManager<SyncControlSchemaCompanion> {
public:
    explicit DatasetDBManager(std::shared_ptr<IQueryExecutor> database);

    // Whether any sync-control row belongs to this ERP instance and this user.
    [[nodiscard]] QCoro::Task<bool> hasUserSyncedData(std::int64_t erpInstanceId,
                                                      std::int64_t userId);

    // Deletes the sync-control rows of the named datasets in this ERP instance, whoever wrote
    // them: a reference dataset's row is shared by the instance's users, and the retry after a
    // server reload must clear it whoever synchronised last. Names without a dataset_schema row
    // (controlRefresh) delete nothing; when none has one, nothing else runs.
    [[nodiscard]] QCoro::Task<void> deleteByDatesetNames(std::vector<DatasetName> names,
                                                         std::int64_t erpInstanceId);
};

}  // namespace tarnwell
