#pragma once

#include <QFuture>
#include <memory>
#include <optional>

#include "oauth_client/auth_storage.h"
#include "oauth_client/config.h"
#include "oauth_client/core_oauth.h"
#include "oauth_client/i_settings_store.h"
#include "oauth_client/oauth_platform.h"
#include "oauth_client/request_code.h"
#include "oauth_client/request_token.h"

namespace tarnwell::oauth {

// The authorization-code flow with a desktop web-view window and a local redirect address.
class MobileOAuth final : public CoreOAuth {
public:
    // The settings key whose presence marks that the first sign-in has cleaned up.
    static constexpr const char* kFreshInstallKey = "freshInstall";

    MobileOAuth(const Config& config, OAuthPlatform platform);

    [[nodiscard]] QCoro::Task<TokenResult> login() override;
    [[nodiscard]] QCoro::Task<std::optional<QString>> getAccessToken() override;
    [[nodiscard]] QCoro::Task<void> logout() override;
    [[nodiscard]] QCoro::Task<TokenResult> refreshToken() override;

private:
    [[nodiscard]] QCoro::Task<void> removeOldTokenOnFirstLogin();
    [[nodiscard]] QCoro::Task<TokenResult> authorization();
    [[nodiscard]] QCoro::Task<TokenResult> performFullAuthFlow();
    [[nodiscard]] QCoro::Task<std::optional<QString>> lookUpAccessToken();

    AuthStorage authStorage_;
    RequestCode requestCode_;
    RequestToken requestToken_;
    std::shared_ptr<ISettingsStore> settings_;
    // The lookup in flight that later callers wait for.
    std::optional<QFuture<std::optional<QString>>> pendingLookup_;
};

}  // namespace tarnwell::oauth
