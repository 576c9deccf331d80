#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "features/authentication/features/registration/data/repositories/registration_repository.h"
#include "features/authentication/features/registration/domain/params/get_by_user_erp_instance_params.h"

namespace tarnwell {

// The stored registration of a user with an ERP instance, if any.
class GetOptionalRegistrationByUserIdErpInstanceId final
    : public UseCase<std::optional<Registration>, GetByUserErpInstanceParams> {
public:
    explicit GetOptionalRegistrationByUserIdErpInstanceId(
        std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    QCoro::Task<Result> call(GetByUserErpInstanceParams params) override {
        return repository_->getOptionalByUserIdErpInstanceId(params.erpInstanceId, params.userId);
    }

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell
