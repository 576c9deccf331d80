#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/health_and_safety/data/health_and_safety_business_data_service.h"
#include "features/health_and_safety/domain/models/load_health_and_safety_data_params.h"

namespace tarnwell {

// The health-and-safety records of a map extent, which also become the service's drawn list.
class LoadHealthAndSafetyDataUseCase
    : public UseCase<std::shared_ptr<const HealthAndSafetyMapItems>,
                     LoadHealthAndSafetyDataParams> {
public:
    explicit LoadHealthAndSafetyDataUseCase(
        std::shared_ptr<HealthAndSafetyBusinessDataService> service);

    // The service's answer unchanged; what its query throws reaches the caller.
    [[nodiscard]] QCoro::Task<Result> call(LoadHealthAndSafetyDataParams params) override;

private:
    std::shared_ptr<HealthAndSafetyBusinessDataService> service_;
};

}  // namespace tarnwell
