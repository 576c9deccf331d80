/*
 * Builds the address of the authorize page. The constructor fixes the fields that come from the
 * configuration, and addressWith() appends those of a single attempt to a copy.
 */
#include "oauth_client/authorization_request.h"

namespace tarnwell::oauth {

AuthorizationRequest::AuthorizationRequest(const Config& config)
    : url_(config.authorizationUrl),
      parameters_{{QStringLiteral("client_id"), config.clientId},
                  {QStringLiteral("response_type"), config.responseType},
                  {QStringLiteral("redirect_uri"), config.redirectUri},
                  {QStringLiteral("scope"), config.scope}} {
}

QString AuthorizationRequest::addressWith(const FormFields& attemptParameters) const {
    FormFields all = parameters_;
    all.insert(all.end(), attemptParameters.begin(), attemptParameters.end());
    // The "?" is added unconditionally, so the configured address must not carry a query of its
    // own.
    return url_ + QLatin1Char('?') + FormEncoding::join(all);
}

}  // namespace tarnwell::oauth
