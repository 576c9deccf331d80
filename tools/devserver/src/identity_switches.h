#pragma once

#include <expected>
#include <optional>
#include <string>

#include "json.h"

namespace tarnwell::devserver {

// How the identity stand-in behaves, as tests set it through the admin interface.
struct IdentitySwitches {
    // automatic: the sign-in page goes on by itself; decline: every sign-in is declined.
    enum class Mode { Automatic, Decline };
    // How a token reply writes "expires_in": a number, its text, or not at all.
    enum class ExpiresInForm { Number, Text, Absent };

    // Who signs in instead of the sample organisation's first user.
    struct Account {
        std::string oid;
        std::string name;
        std::string email;
    };

    Mode mode = Mode::Automatic;
    int expiresIn = 3600;
    ExpiresInForm expiresInForm = ExpiresInForm::Number;
    // Set with {"account": {"oid", "name", "email"}}, put back with {"account": null}.
    std::optional<Account> account;

    // Applies the fields given, leaving the others; unknown fields and values are refused.
    static std::expected<IdentitySwitches, std::string> merged(const IdentitySwitches& current,
                                                               const Json& changes);
    Json toJson() const;
};

}  // namespace tarnwell::devserver
