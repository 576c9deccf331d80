#pragma once

#include <memory>

#include "oauth_client/config.h"
#include "oauth_client/core_oauth.h"
#include "oauth_client/oauth_platform.h"

namespace tarnwell::oauth {

// The flow object of a configuration, on the given platform services.
std::unique_ptr<CoreOAuth> getOAuthConfig(const Config& config, OAuthPlatform platform);

}  // namespace tarnwell::oauth
