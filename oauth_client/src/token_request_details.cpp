/*
 * Builds the token endpoint form that exchanges an authorization code for tokens. Code and
 * verifier must stem from the same sign-in, since the server checks the verifier against that
 * sign-in's challenge.
 */
#include "oauth_client/token_request_details.h"

namespace tarnwell::oauth {

TokenRequestDetails::TokenRequestDetails(const Config& config, const QString& code,
                                         const QString& codeVerifier) {
    url = config.tokenUrl;
    body = {{QStringLiteral("client_id"), config.clientId},
            {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
            {QStringLiteral("scope"), config.scope},
            {QStringLiteral("code"), code},
            {QStringLiteral("redirect_uri"), config.redirectUri},
            {QStringLiteral("code_verifier"), codeVerifier}};
}

}  // namespace tarnwell::oauth
