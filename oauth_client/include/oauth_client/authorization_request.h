#pragma once

#include <QString>

#include "oauth_client/config.h"
#include "oauth_client/form_encoding.h"

namespace tarnwell::oauth {

// The authorize endpoint and the parameters every sign-in sends it.
class AuthorizationRequest {
public:
    explicit AuthorizationRequest(const Config& config);

    const QString& url() const { return url_; }
    // client_id, response_type, redirect_uri and scope, in this order.
    const FormFields& parameters() const { return parameters_; }

    // The endpoint, "?", and the parameters followed by those of one attempt.
    QString addressWith(const FormFields& attemptParameters) const;

private:
    QString url_;
    FormFields parameters_;
};

}  // namespace tarnwell::oauth
