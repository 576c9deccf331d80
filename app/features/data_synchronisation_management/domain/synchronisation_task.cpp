#include "synchronisation_task.h"

#include "core/error/failures.h"

namespace tarnwell {

namespace {

// Free functions with parameters by value: the operation lives in the frame while it runs.
[[nodiscard]] QCoro::Task<SynchronisationOutcomes> listOfOne(
    SynchronisationTask::SingleOperation operation) {
    SynchronisationOutcomes outcomes;
    outcomes.push_back(co_await operation());
    co_return outcomes;
}

[[nodiscard]] QCoro::Task<SynchronisationOutcomes> unavailableOutcomes(
    std::vector<DatasetName> datasets) {
    SynchronisationOutcomes outcomes;
    for (const DatasetName dataset : datasets) {
        outcomes.push_back(
            Left(ServiceFailure(SynchronisationTask::kNotAvailable, dataset.displayName())));
    }
    co_return outcomes;
}

}  // namespace

SynchronisationTask SynchronisationTask::ofOne(QString traceName, SingleOperation operation) {
    return {std::move(traceName), [operation = std::move(operation)] {
                return listOfOne(operation);
            }};
}

SynchronisationTask SynchronisationTask::notAvailable(QString traceName,
                                                      std::vector<DatasetName> datasets) {
    return {std::move(traceName), [datasets = std::move(datasets)] {
                return unavailableOutcomes(datasets);
            }};
}

}  // namespace tarnwell
