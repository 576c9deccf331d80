#pragma once

#include <memory>

#include "i_user_registration_starter.h"

namespace tarnwell {

class CreateRegistrationCubit;

// Starts registrations on the root view's CreateRegistrationCubit, whose outcome the root
// view follows.
class CreateRegistrationStarter final : public IUserRegistrationStarter {
public:
    explicit CreateRegistrationStarter(std::shared_ptr<CreateRegistrationCubit> cubit);

    [[nodiscard]] QCoro::Task<std::optional<QString>> registerUser(
        RegistrationApiParams params) override;

private:
    std::shared_ptr<CreateRegistrationCubit> cubit_;
};

}  // namespace tarnwell
