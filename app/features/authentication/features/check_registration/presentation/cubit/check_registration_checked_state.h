#pragma once

namespace tarnwell {

// The check has finished: whether the user is registered on this device.
struct CheckRegistrationCheckedState {
    bool registered = false;

    bool operator==(const CheckRegistrationCheckedState&) const = default;
};

}  // namespace tarnwell
