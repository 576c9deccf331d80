#pragma once

namespace tarnwell {

// No check has run since the start or since the last sign-out.
struct CheckRegistrationInitialState {
    bool operator==(const CheckRegistrationInitialState&) const = default;
};

}  // namespace tarnwell
