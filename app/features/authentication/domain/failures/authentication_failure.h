#pragma once

#include "core/error/i_failure.h"
#include "oauth_client/error_type.h"

namespace tarnwell {

// A sign-in that did not end with a token; the error type tells a closed window from an error.
class AuthenticationFailure final : public FailureBase<AuthenticationFailure> {
public:
    static constexpr const char* kClassName = "AuthenticationFailure";

    AuthenticationFailure(QString message, QString detail, oauth::ErrorType errorType)
        : FailureBase(std::move(message), std::move(detail)), errorType_(errorType) {}

    oauth::ErrorType errorType() const { return errorType_; }

private:
    oauth::ErrorType errorType_;
};

}  // namespace tarnwell
