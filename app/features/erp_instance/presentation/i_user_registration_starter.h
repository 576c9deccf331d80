#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

#include "features/authentication/features/registration/domain/params/registration_api_params.h"

namespace tarnwell {

// The device registration as the picker starts it; the root view follows its outcome.
class IUserRegistrationStarter {
public:
    virtual ~IUserRegistrationStarter() = default;

    // Completes when the registration has ended, whatever its outcome: with the failure's
    // message when it failed, with none when the device is registered.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> registerUser(
        RegistrationApiParams params) = 0;
};

}  // namespace tarnwell
