#pragma once

#include "oauth_client/i_cookie_store.h"
#include "tarnwell_engine/messenger.h"

namespace tarnwell::oauth {

// The cookie store of the system web view plug-in.
class ChannelCookieStore final : public ICookieStore {
public:
    static constexpr const char* kChannel = "tarnwell/inline_web_view";

    explicit ChannelCookieStore(const TwMessenger* messenger) : messenger_(messenger) {}

    [[nodiscard]] QCoro::Task<void> deleteAllCookies(QString userDataFolder) override;

private:
    const TwMessenger* messenger_;
};

}  // namespace tarnwell::oauth
