#pragma once

#include <string>

#include "oauth_client/i_web_window.h"
#include "tarnwell_channel/method_call.h"
#include "tarnwell_engine/messenger.h"

namespace tarnwell::oauth {

// A window of the separate web-view window plug-in, known by the id the plug-in gave it.
class ChannelWebWindow final : public IWebWindow {
public:
    ChannelWebWindow(const TwMessenger* messenger, std::string channel, int windowId);

    int windowId() const { return windowId_; }

    void setUrlRequestListener(UrlRequestListener listener) override;
    void setClosedListener(ClosedListener listener) override;
    [[nodiscard]] QCoro::Task<void> loadUrl(QUrl address) override;
    [[nodiscard]] QCoro::Task<void> close() override;

    // An event the plug-in sent about this window: "onUrlRequest" or "onClosed".
    void handleEvent(const channel::MethodCall& event);

private:
    const TwMessenger* messenger_;
    std::string channel_;
    int windowId_;
    UrlRequestListener urlRequestListener_;
    ClosedListener closedListener_;
    bool closed_ = false;
};

}  // namespace tarnwell::oauth
