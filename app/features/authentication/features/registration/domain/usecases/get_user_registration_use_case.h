#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"

#include "features/authentication/features/registration/data/repositories/registration_repository.h"

namespace tarnwell {

// The user's registration marked as the latest sign-in, with its names; none is an error.
class GetUserRegistrationUseCase final : public UseCase<Registration, User> {
public:
    explicit GetUserRegistrationUseCase(std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(User params) override {
        return repository_->getUserRegistration(std::move(params));
    }

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell
