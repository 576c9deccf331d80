#pragma once

#include <expected>
#include <string>

#include "json.h"

namespace tarnwell::devserver {

// How the identity stand-in behaves, as tests set it through the admin interface.
struct IdentitySwitches {
    // automatic: the sign-in page goes on by itself; decline: every sign-in is declined.
    enum class Mode { Automatic, Decline };
    // How a token reply writes "expires_in": a number, its text, or not at all.
    enum class ExpiresInForm { Number, Text, Absent };

    Mode mode = Mode::Automatic;
    int expiresIn = 3600;
    ExpiresInForm expiresInForm = ExpiresInForm::Number;

    // Applies the fields given, leaving the others; unknown fields and values are refused.
    static std::expected<IdentitySwitches, std::string> merged(const IdentitySwitches& current,
                                                               const Json& changes);
    Json toJson() const;
};

}  // namespace tarnwell::devserver
