#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"

#include "core/features/user/domain/entities/user.h"
#include "features/authentication/features/registration/domain/entities/registration.h"

namespace tarnwell {

class RegistrationRepository;

// The user's registration marked as the latest sign-in, with its names; none is an error.
class GetUserRegistrationUseCase final : public UseCase<Registration, User> {
public:
    explicit GetUserRegistrationUseCase(std::shared_ptr<RegistrationRepository> repository)
        : repository_(std::move(repository)) {}

    [[nodiscard]] QCoro::Task<Result> call(User params) override;

private:
    std::shared_ptr<RegistrationRepository> repository_;
};

}  // namespace tarnwell
