/*
 * Defines the states of a registration attempt as a variant, so one holds at a time; only the
 * failed one carries data.
 */
#pragma once

#include <QString>
#include <variant>

namespace tarnwell {

struct RegistrationInitial {
    bool operator==(const RegistrationInitial&) const = default;
};
struct RegisteringState {
    bool operator==(const RegisteringState&) const = default;
};
struct RegisteredState {
    bool operator==(const RegisteredState&) const = default;
};
struct RegistrationFailedState {
    QString message;
    // Compares the message too, so failures with different texts are different states.
    bool operator==(const RegistrationFailedState&) const = default;
};

using CreateRegistrationState =
    std::variant<RegistrationInitial, RegisteringState, RegisteredState, RegistrationFailedState>;

}  // namespace tarnwell
