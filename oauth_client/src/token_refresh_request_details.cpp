/*
 * Builds the token endpoint form for the refresh grant from the configuration and a refresh token.
 * RequestToken sends it by the same path as the code exchange.
 */
#include "oauth_client/token_refresh_request_details.h"

namespace tarnwell::oauth {

TokenRefreshRequestDetails::TokenRefreshRequestDetails(const Config& config,
                                                       const QString& refreshToken) {
    url = config.tokenUrl;
    body = {{QStringLiteral("client_id"), config.clientId},
            {QStringLiteral("scope"), config.scope},
            {QStringLiteral("redirect_uri"), config.redirectUri},
            {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
            {QStringLiteral("refresh_token"), refreshToken}};
}

}  // namespace tarnwell::oauth
