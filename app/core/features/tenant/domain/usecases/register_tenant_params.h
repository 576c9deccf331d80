#pragma once

#include <QString>
#include <optional>

namespace tarnwell {

// The tenant a registration names, as the server gave it.
struct RegisterTenantParams {
    std::optional<QString> tenantCode;
    std::optional<QString> tenantName;
};

}  // namespace tarnwell
