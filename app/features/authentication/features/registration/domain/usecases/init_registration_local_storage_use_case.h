#pragma once

#include <memory>

#include "core/domain/usecases/use_case.h"
#include "get_user_registration_use_case.h"

namespace tarnwell {

// Makes the user's registration of the latest sign-in the current context. Never a Left: a
// failed read throws DBException, and a missing or doubled mark throws as the read does.
class InitRegistrationLocalStorageUseCase final : public UseCase<Unit, User> {
public:
    explicit InitRegistrationLocalStorageUseCase(
        std::shared_ptr<GetUserRegistrationUseCase> getUserRegistration)
        : getUserRegistration_(std::move(getUserRegistration)) {}

    [[nodiscard]] QCoro::Task<Result> call(User user) override;

private:
    std::shared_ptr<GetUserRegistrationUseCase> getUserRegistration_;
};

}  // namespace tarnwell
