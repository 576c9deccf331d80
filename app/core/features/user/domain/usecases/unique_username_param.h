#pragma once

#include <QString>

namespace tarnwell {

// The oid of the account whose registration on this device is checked.
struct UniqueUsernameParam {
    QString oid;

    bool operator==(const UniqueUsernameParam&) const = default;
};

}  // namespace tarnwell
