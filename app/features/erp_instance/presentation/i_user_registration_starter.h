#pragma once

#include <QCoroTask>

#include "features/authentication/features/registration/domain/params/registration_api_params.h"

namespace tarnwell {

// The device registration as the picker starts it; the root view follows its outcome.
class IUserRegistrationStarter {
public:
    virtual ~IUserRegistrationStarter() = default;

    // Completes when the registration has ended, whatever its outcome.
    [[nodiscard]] virtual QCoro::Task<void> registerUser(RegistrationApiParams params) = 0;
};

}  // namespace tarnwell
