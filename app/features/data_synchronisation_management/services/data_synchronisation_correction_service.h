#pragma once

#include <QCoroTask>
#include <memory>
#include <vector>

#include "features/data_synchronisation_management/data/repositories/db_sync_control_repository.h"
#include "features/data_synchronisation_management/domain/synchronisation_failure_details_model.h"

namespace tarnwell {

// Repairs the local bookkeeping that a run's failures ask for, before "Try Again" runs again.
class DataSynchronisationCorrectionService {
public:
    explicit DataSynchronisationCorrectionService(
        std::shared_ptr<DBSyncControlRepository> repository);

    // Deletes the sync-control rows, in the stored registration's ERP instance, of every
    // dataset a failure line carries a correction for, so that the next run downloads them in
    // full. Lines without a correction are skipped; with none at all nothing is read or
    // deleted. Throws std::logic_error, before anything is deleted, when the stored
    // registration context lacks its ERP instance id or user id, and passes on what the delete
    // throws: the retry must not start then.
    [[nodiscard]] QCoro::Task<void> correctLocalDataFromSynchronisationFailureResult(
        std::vector<SynchronisationFailureDetailsModel> failureDetails) const;

private:
    std::shared_ptr<DBSyncControlRepository> repository_;
};

}  // namespace tarnwell
