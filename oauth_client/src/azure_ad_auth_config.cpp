/*
 * Fills a Config from the constants of the build settings, read as UTF-8. Fields not set here,
 * such as responseType and tokenIdentifier, keep what Config itself gives them.
 */
#include "oauth_client/azure_ad_auth_config.h"

#include "oauth_client/oauth_build_settings.h"

namespace tarnwell::oauth {

Config AzureADAuthConfig::getConfig() {
    Config config;
    config.authorizationUrl = QString::fromUtf8(build_settings::kAuthorizeUrl);
    config.tokenUrl = QString::fromUtf8(build_settings::kTokenUrl);
    config.clientId = QString::fromUtf8(build_settings::kClientId);
    config.redirectUri = QString::fromUtf8(build_settings::kRedirectUrl);
    config.scope = QString::fromUtf8(build_settings::kScope);
    return config;
}

}  // namespace tarnwell::oauth
