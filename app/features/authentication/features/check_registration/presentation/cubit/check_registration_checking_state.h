#pragma once

#include <QString>

namespace tarnwell {

// The user row is being looked up and, for a known user, the context restored.
struct CheckRegistrationCheckingState {
    QString name;
    QString oid;

    bool operator==(const CheckRegistrationCheckingState&) const = default;
};

}  // namespace tarnwell
