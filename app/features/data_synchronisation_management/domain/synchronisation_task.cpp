#include "synchronisation_task.h"

namespace tarnwell {

namespace {

// Free functions with parameters by value: the operation lives in the frame while it runs.
[[nodiscard]] QCoro::Task<SynchronisationOutcomes> listOfOne(
    SynchronisationTask::SingleOperation operation) {
    SynchronisationOutcomes outcomes;
    outcomes.push_back(co_await operation());
    co_return outcomes;
}

}  // namespace

SynchronisationTask SynchronisationTask::ofOne(QString traceName, SingleOperation operation) {
    return {std::move(traceName), [operation = std::move(operation)] {
                return listOfOne(operation);
            }};
}

}  // namespace tarnwell
