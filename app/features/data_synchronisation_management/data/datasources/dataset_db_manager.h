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
//
// The gate is a sync-control row of its own per ERP instance and user, under a dataset row
// that no download uses: it is written when a first synchronisation has ended, so that a run
// that was stopped half-way (the application killed, the disk full) is never taken for one
// that ended.
class DatasetDBManager : public DriftDBManager<SyncControlSchemaCompanion> {
public:
    // The dataset_schema row of the gate, apart from the downloaded datasets' rows.
    static constexpr std::int64_t kFirstRunDatasetId = 1000;
    static inline const QString kFirstRunDisplayName = QStringLiteral("First Run");

    // How a first synchronisation ended.
    enum class FirstRunEnd {
        // Every task succeeded.
        completed,
        // The user went on past a failed run: that counts only once some dataset of this user
        // in this ERP instance has arrived.
        skipped,
    };

    explicit DatasetDBManager(std::shared_ptr<IQueryExecutor> database);

    // Whether the first synchronisation of this user in this ERP instance has ended.
    [[nodiscard]] QCoro::Task<bool> hasUserSyncedData(std::int64_t erpInstanceId,
                                                      std::int64_t userId);
    // Records that the first synchronisation of this user in this ERP instance has ended, in
    // one transaction, with the time of the end; a skip without any dataset row of the pair
    // records nothing. Recording it again only renews the time.
    [[nodiscard]] QCoro::Task<void> recordFirstRunEnd(std::int64_t erpInstanceId,
                                                      std::int64_t userId, FirstRunEnd end);

    // Deletes the sync-control rows of the named datasets in this ERP instance, whoever wrote
    // them: a reference dataset's row is shared by the instance's users, and the retry after a
    // server reload must clear it whoever synchronised last. Names without a dataset_schema row
    // (controlRefresh) delete nothing; when none has one, nothing else runs.
    [[nodiscard]] QCoro::Task<void> deleteByDatesetNames(std::vector<DatasetName> names,
                                                         std::int64_t erpInstanceId);
};

}  // namespace tarnwell
