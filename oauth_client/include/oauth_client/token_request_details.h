#pragma once

#include "oauth_client/config.h"
#include "oauth_client/token_endpoint_request.h"

namespace tarnwell::oauth {

// The exchange of an authorization code, with the PKCE verifier of its attempt.
class TokenRequestDetails : public TokenEndpointRequest {
public:
    TokenRequestDetails(const Config& config, const QString& code, const QString& codeVerifier);
};

}  // namespace tarnwell::oauth
