#pragma once

#include <QCoroTask>
#include <memory>
#include <optional>

#include "oauth_client/authorization_code.h"
#include "oauth_client/authorization_request.h"
#include "oauth_client/config.h"
#include "oauth_client/i_cookie_store.h"
#include "oauth_client/i_web_window_factory.h"
#include "oauth_client/redirect_address.h"
#include "oauth_client/web_view_data_folder.h"

namespace tarnwell::oauth {

// The authorization step in a separate web-view window, and the cookies that window keeps.
// Each step has a window, a wait and a code of its own, so steps at the same time do not meet.
class RequestCode {
public:
    RequestCode(const Config& config, std::shared_ptr<IWebWindowFactory> windows,
                std::shared_ptr<ICookieStore> cookies, WebViewDataFolder dataFolder);

    // The code of the redirect, or nothing when the window was closed first, the redirect
    // carried no code or not this step's state.
    [[nodiscard]] QCoro::Task<std::optional<AuthorizationCode>> requestCode();
    [[nodiscard]] QCoro::Task<void> clearCookies();

private:
    [[nodiscard]] QCoro::Task<std::optional<QString>> waitForCode(
        std::shared_ptr<IWebWindow> window, QString address, QString state);

    AuthorizationRequest authorizationRequest_;
    RedirectAddress redirect_;
    std::shared_ptr<IWebWindowFactory> windows_;
    std::shared_ptr<ICookieStore> cookies_;
    WebViewDataFolder dataFolder_;
};

}  // namespace tarnwell::oauth
