/*
 * Turns a tap box into at most one record, by asking the service's cache and taking the first hit.
 * A failed lookup and an empty one give the same empty answer, and neither is logged.
 */
#include "get_health_and_safety_by_tap_use_case.h"

#include "core/presentation/utils/detached_task.h"

namespace tarnwell {

GetHealthAndSafetyByTapUseCase::GetHealthAndSafetyByTapUseCase(
    std::shared_ptr<HealthAndSafetyBusinessDataService> service,
    std::shared_ptr<IAnalyticsService> analytics)
    : service_(std::move(service)), analytics_(std::move(analytics)) {
}

QCoro::Task<GetHealthAndSafetyByTapUseCase::Result> GetHealthAndSafetyByTapUseCase::call(
    LoadHealthAndSafetyDataParams params) {
    // Both are held by the frame, so nothing after the wait reads a member of this object.
    const std::shared_ptr<HealthAndSafetyBusinessDataService> service = service_;
    const std::shared_ptr<IAnalyticsService> analytics = analytics_;
    const Either<AnyFailure, HealthAndSafetyMapItems> hits =
        co_await service->getDataByExtentFromCache(params.bounds);
    if (hits.isLeft() || hits.right().empty()) {
        co_return Right(std::optional<HealthAndSafetyMapViewModel>());
    }
    runDetached(analytics->logEvent(kDrilldownEvent, Json{{kElementTypeKey, kElementType}}));
    co_return Right(std::optional<HealthAndSafetyMapViewModel>(hits.right().front()));
}

}  // namespace tarnwell
