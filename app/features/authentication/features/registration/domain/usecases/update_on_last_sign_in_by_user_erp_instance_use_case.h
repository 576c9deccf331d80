#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/authentication/features/registration/domain/params/get_by_user_erp_instance_params.h"

namespace tarnwell {

class RegistrationRepository;

// Marks the user's registration with the ERP instance as the latest sign-in.
class UpdateOnLastSignInByUserErpInstanceUseCase final
    : public UseCase<Unit, GetByUserErpInstanceParams> {
public:
    explicit UpdateOnLastSignInByUserErpInstanceUseCase(
        std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(GetByUserErpInstanceParams params) override;

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell
