/*
 * Creates the sign-in client; callers get a CoreOAuth and need not know MobileOAuth.
 */
#include "oauth_client/get_oauth_config.h"

#include "oauth_client/mobile_oauth.h"

namespace tarnwell::oauth {

std::unique_ptr<CoreOAuth> getOAuthConfig(const Config& config, OAuthPlatform platform) {
    return std::make_unique<MobileOAuth>(config, std::move(platform));
}

}  // namespace tarnwell::oauth
