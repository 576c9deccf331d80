#pragma once

#include <map>
#include <memory>

#include "oauth_client/channel_web_window.h"
#include "oauth_client/i_web_window_factory.h"

namespace tarnwell::oauth {

// Opens windows through the separate web-view window plug-in and hands each its events. Only
// one factory may listen on a messenger at a time.
class ChannelWebWindowFactory final : public IWebWindowFactory {
public:
    static constexpr const char* kChannel = "tarnwell/detached_web_window";
    static constexpr const char* kEventChannel = "tarnwell/detached_web_window/events";

    explicit ChannelWebWindowFactory(const TwMessenger* messenger);
    ~ChannelWebWindowFactory() override;

    ChannelWebWindowFactory(const ChannelWebWindowFactory&) = delete;
    ChannelWebWindowFactory& operator=(const ChannelWebWindowFactory&) = delete;

    [[nodiscard]] QCoro::Task<std::shared_ptr<IWebWindow>> open(WebWindowOptions options) override;

private:
    using OpenWindows = std::map<int, std::weak_ptr<ChannelWebWindow>>;

    const TwMessenger* messenger_;
    // Shared with the event handler, which may outlive this factory by a message.
    std::shared_ptr<OpenWindows> windows_;
};

}  // namespace tarnwell::oauth
