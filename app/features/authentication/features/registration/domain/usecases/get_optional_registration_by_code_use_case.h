#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"

#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

// The stored registration of a code, if any.
class GetOptionalRegistrationByCodeUseCase final
    : public UseCase<std::optional<Registration>, QString> {
public:
    explicit GetOptionalRegistrationByCodeUseCase(
        std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    QCoro::Task<Result> call(QString params) override {
        return repository_->getOptionalByCode(std::move(params));
    }

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell
