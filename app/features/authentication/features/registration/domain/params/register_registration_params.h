#pragma once

#include "features/authentication/features/registration/domain/entities/registration.h"

namespace tarnwell {

// The server's new registration and the local rows of its user and ERP instance.
struct RegisterRegistrationParams {
    Registration registration;
    qint64 userId = 0;
    qint64 erpInstanceId = 0;
};

}  // namespace tarnwell
