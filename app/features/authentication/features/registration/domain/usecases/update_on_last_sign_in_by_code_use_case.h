#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"

#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

// Marks the registration of a code as its user's latest sign-in.
class UpdateOnLastSignInByCodeUseCase final : public UseCase<Unit, QString> {
public:
    explicit UpdateOnLastSignInByCodeUseCase(std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(QString params) override {
        return repository_->updateOnLastSignInByCode(std::move(params));
    }

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell
