#pragma once

#include "features/authentication/features/registration/domain/entities/registration.h"

namespace tarnwell {

// The server's registration and the row id of the tenant it belongs to.
struct RegisterErpInstanceParams {
    Registration registration;
    qint64 tenantId = 0;
};

}  // namespace tarnwell
