#pragma once

#include <QCoroTask>
#include <optional>
#include <vector>

#include "core/domain/either.h"
#include "core/error/any_failure.h"
#include "core/utils/date_time.h"
#include "core/utils/json.h"
#include "features/data_synchronisation_management/data/models/business_data_record.h"
#include "features/data_synchronisation_management/data/models/timestamp_wrapper.h"
#include "generated/offline/accounts_jobs_forms_files_tables.h"
#include "i_dataset_download_service.h"
#include "last_synchronisation_record.h"
#include "synchronisation_outcome.h"

namespace tarnwell {

// The download of one dataset whose records are Model, kept in the live rows Primary and staged
// in the rows Staging. The steps are open for a dataset to change one of them; the drivers only
// call attemptDownload.
template <typename Model, typename Primary, typename Staging>
class IBusinessDataService : public IDatasetDownloadService {
public:
    using PrimaryValues = typename Primary::Companion;
    using StagingValues = typename Staging::Companion;
    using Records = std::vector<BusinessDataRecord<Model>>;

    // Full when the dataset has no sync-control row for the ERP instance, else since its last
    // sync date.
    [[nodiscard]] virtual QCoro::Task<SynchronisationOutcome> download() = 0;
    // Replaces the ERP instance's live rows with the server's whole dataset.
    [[nodiscard]] virtual QCoro::Task<SynchronisationOutcome> forceFullDownload() = 0;
    // Every page of the whole dataset into staging; the last page's time goes into the holder,
    // which must outlive the task.
    [[nodiscard]] virtual QCoro::Task<SynchronisationOutcome> fullDownloadIntoStaging(
        TimestampWrapper& timestamp) = 0;
    // The page loop: every page since the date (all records without one) into staging; the
    // holder must outlive the task.
    [[nodiscard]] virtual QCoro::Task<SynchronisationOutcome> downloadToStaging(
        TimestampWrapper& timestamp, std::optional<DateTime> lastSyncDate) = 0;
    [[nodiscard]] virtual QCoro::Task<Either<AnyFailure, Unit>> insertStagingTable(
        Records records) = 0;
    [[nodiscard]] virtual QCoro::Task<void> clearStagingTable() = 0;
    [[nodiscard]] virtual QCoro::Task<Either<AnyFailure, LastSynchronisationRecord>>
    getLatestDownloadRecord() = 0;
    // Staging into the live table and the sync-control row, in one transaction; a full download
    // first deletes the ERP instance's live rows.
    [[nodiscard]] virtual QCoro::Task<Either<AnyFailure, Unit>> syncDataFromStagingToPrimaryTable(
        SyncControlSchemaCompanion syncControl, bool isForceFullDownload = false) = 0;

    // One record of a page; throws when the record does not have the dataset's format.
    virtual Model toBusinessDataModel(const Json& record) const = 0;
    virtual StagingValues toStagingUpdateCompanion(const Model& model) const = 0;
    virtual PrimaryValues toPrimaryUpdateCompanion(const Staging& row) const = 0;
};

}  // namespace tarnwell
