#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

#include "oauth_client/token_result.h"

namespace tarnwell::oauth {

// The flow behind the client's facade.
class CoreOAuth {
public:
    virtual ~CoreOAuth() = default;

    // First-login clean-up, then the cached, renewed or newly authorized token; may open the
    // sign-in window.
    [[nodiscard]] virtual QCoro::Task<TokenResult> login() = 0;
    // The cached access token, else one renewal's; never opens the window. Concurrent callers
    // share one lookup.
    [[nodiscard]] virtual QCoro::Task<std::optional<QString>> getAccessToken() = 0;
    // Deletes the stored token, then every cookie of the web view.
    [[nodiscard]] virtual QCoro::Task<void> logout() = 0;
    // Renews with the stored refresh token and stores what comes of it; a failed renewal is a
    // record without an access token, never a Left.
    [[nodiscard]] virtual QCoro::Task<TokenResult> refreshToken() = 0;
};

}  // namespace tarnwell::oauth
