#include "load_health_and_safety_data_use_case.h"

namespace tarnwell {

LoadHealthAndSafetyDataUseCase::LoadHealthAndSafetyDataUseCase(
    std::shared_ptr<HealthAndSafetyBusinessDataService> service)
    : service_(std::move(service)) {
}

QCoro::Task<LoadHealthAndSafetyDataUseCase::Result> LoadHealthAndSafetyDataUseCase::call(
    LoadHealthAndSafetyDataParams params) {
    // Held by the frame: the locator may be reset while the query waits.
    const std::shared_ptr<HealthAndSafetyBusinessDataService> service = service_;
    co_return co_await service->getDataByExtent(params.bounds);
}

}  // namespace tarnwell
