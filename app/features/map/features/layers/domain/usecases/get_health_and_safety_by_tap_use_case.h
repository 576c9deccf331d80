#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "core/analytics/i_analytics_service.h"
#include "core/domain/usecases/use_case.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/health_and_safety/domain/models/load_health_and_safety_data_params.h"

namespace tarnwell {

// The health-and-safety record under a tap box: the first the service's hit test finds in its
// drawn list, which the service also marks and whose details it prepares.
class GetHealthAndSafetyByTapUseCase
    : public UseCase<std::optional<HealthAndSafetyMapViewModel>, LoadHealthAndSafetyDataParams> {
public:
    static inline const QString kDrilldownEvent = QStringLiteral("drilldown_mapElement");
    static inline const QString kElementTypeKey = QStringLiteral("map_element_type");
    static inline const QString kElementType = QStringLiteral("Health & Safety");

    GetHealthAndSafetyByTapUseCase(std::shared_ptr<HealthAndSafetyBusinessDataService> service,
                                   std::shared_ptr<IAnalyticsService> analytics);

    // Always on the Right, none for a miss or a Left of the service. A hit logs the drilldown
    // event without waiting for it. What the details read throws reaches the caller.
    [[nodiscard]] QCoro::Task<Result> call(LoadHealthAndSafetyDataParams params) override;

private:
    std::shared_ptr<HealthAndSafetyBusinessDataService> service_;
    std::shared_ptr<IAnalyticsService> analytics_;
};

}  // namespace tarnwell
