#pragma once

#include <QString>

namespace tarnwell {

// The lookup of the user row, or the restore of its registration, failed.
struct CheckRegistrationOidErrorOidDBQueryException {
    QString message;

    bool operator==(const CheckRegistrationOidErrorOidDBQueryException&) const = default;
};

}  // namespace tarnwell
