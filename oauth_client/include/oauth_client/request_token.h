#pragma once

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <memory>

#include "network/network_access.h"
#include "oauth_client/config.h"
#include "oauth_client/token_endpoint_request.h"
#include "oauth_client/token_result.h"

namespace tarnwell::oauth {

// The two requests to the token endpoint. Every failure comes back as a RequestFailure; no
// failure text carries a token. A request that takes longer than the configuration allows ends
// as a failed connection does, and none is sent a second time unasked.
class RequestToken {
public:
    explicit RequestToken(Config config);

    [[nodiscard]] QCoro::Task<TokenResult> requestToken(QString code, QString codeVerifier);
    [[nodiscard]] QCoro::Task<TokenResult> requestRefreshToken(QString refreshToken);

private:
    [[nodiscard]] QCoro::Task<TokenResult> sendTokenRequest(TokenEndpointRequest request);

    Config config_;
    network::NetworkAccess network_;
};

}  // namespace tarnwell::oauth
