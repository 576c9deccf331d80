/*
 * Bundles the host services the sign-in client runs on so that they are handed over in one piece;
 * MobileOAuth's constructor moves each member to the part that uses it.
 */
#pragma once

#include <memory>

#include "oauth_client/i_cookie_store.h"
#include "oauth_client/i_secure_store.h"
#include "oauth_client/i_settings_store.h"
#include "oauth_client/i_web_window_factory.h"
#include "oauth_client/web_view_data_folder.h"

namespace tarnwell::oauth {

// The platform services the client runs on.
struct OAuthPlatform {
    std::shared_ptr<ISecureStore> secureStore;
    std::shared_ptr<ISettingsStore> settings;
    std::shared_ptr<IWebWindowFactory> windows;
    std::shared_ptr<ICookieStore> cookies;
    WebViewDataFolder dataFolder;
};

}  // namespace tarnwell::oauth
