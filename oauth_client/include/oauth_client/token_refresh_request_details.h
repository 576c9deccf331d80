#pragma once

#include "oauth_client/config.h"
#include "oauth_client/token_endpoint_request.h"

namespace tarnwell::oauth {

// The renewal of the access token with the stored refresh token.
class TokenRefreshRequestDetails : public TokenEndpointRequest {
public:
    TokenRefreshRequestDetails(const Config& config, const QString& refreshToken);
};

}  // namespace tarnwell::oauth
