#pragma once

#include <QCoroTask>
#include <array>
#include <memory>

#include "core/utils/service_locator.h"
#include "features/data_synchronisation_management/domain/synchronisation_outcome.h"

namespace tarnwell {

// One dataset's download through the service registered under Service, looked up as the step
// starts and held until its download has ended: a factory's instance lives only that long. The
// service's attemptDownload never throws; a missing registration throws the locator's error.
template <typename Service>
[[nodiscard]] QCoro::Task<SynchronisationOutcome> downloadLocatedDataset() {
    const std::shared_ptr<Service> service = sl().get<Service>();
    SynchronisationOutcome outcome = co_await service->attemptDownload();
    co_return outcome;
}

// The datasets of the services, one after another in the order given, each starting when the
// one before has ended; one outcome each, in that order. A failed dataset does not stop the next.
template <typename... Services>
[[nodiscard]] QCoro::Task<SynchronisationOutcomes> downloadLocatedDatasets() {
    using Step = QCoro::Task<SynchronisationOutcome> (*)();
    const std::array<Step, sizeof...(Services)> steps{&downloadLocatedDataset<Services>...};
    SynchronisationOutcomes outcomes;
    outcomes.reserve(steps.size());
    for (const Step step : steps) {
        outcomes.push_back(co_await step());
    }
    co_return outcomes;
}

}  // namespace tarnwell
