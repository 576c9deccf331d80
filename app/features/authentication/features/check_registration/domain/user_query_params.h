#pragma once

#include <QtGlobal>

namespace tarnwell {

// The pair whose synchronisation the initial-synchronisation check asks about (local ids).
struct UserQueryParams {
    qint64 erpInstanceId = 0;
    qint64 userId = 0;

    bool operator==(const UserQueryParams&) const = default;
};

}  // namespace tarnwell
