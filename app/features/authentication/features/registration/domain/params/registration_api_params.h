#pragma once

#include <QString>

#include "core/features/user/domain/entities/user.h"

namespace tarnwell {

// The ERP instance chosen for the device and the signed-in account.
struct RegistrationApiParams {
    QString erpInstanceCode;
    User user;
};

}  // namespace tarnwell
