#include "data_synchronisation_correction_service.h"

#include "core/domain/i_registration_context.h"

namespace tarnwell {

namespace {

// The datasets to download in full again, in the order of their failure lines.
std::vector<DatasetName> datasetsToReload(
    const std::vector<SynchronisationFailureDetailsModel>& failureDetails) {
    std::vector<DatasetName> names;
    for (const SynchronisationFailureDetailsModel& failure : failureDetails) {
        if (failure.correction
            && failure.correction->operation
                   == DataSynchronisationCorrectionOperation::
                       serverReloadData416DeleteDatasetDownloadRecordToSyncDatasetFromServerAgain) {
            names.push_back(failure.correction->datasetName);
        }
    }
    return names;
}

}  // namespace

DataSynchronisationCorrectionService::DataSynchronisationCorrectionService(
    std::shared_ptr<DBSyncControlRepository> repository)
    : repository_(std::move(repository)) {
}

QCoro::Task<void>
DataSynchronisationCorrectionService::correctLocalDataFromSynchronisationFailureResult(
    std::vector<SynchronisationFailureDetailsModel> failureDetails) const {
    std::vector<DatasetName> names = datasetsToReload(failureDetails);
    if (names.empty()) {
        co_return;
    }
    // A context without its user is no registration to repair under, though the rows go for
    // every user of the instance.
    static_cast<void>(IRegistrationContext::current().userId());
    const std::int64_t erpInstanceId = IRegistrationContext::current().erpInstanceId();
    const std::shared_ptr<DBSyncControlRepository> repository = repository_;
    const Either<AnyFailure, Unit> deleted =
        co_await repository->deleteByDatesetNames(std::move(names), erpInstanceId);
    // A Left would be a delete that did not happen: thrown, like the database's own errors.
    static_cast<void>(deleted.right());
}

}  // namespace tarnwell
