#pragma once

#include <QPointer>
#include <map>

#include "detached_web_window.h"
#include "tarnwell_channel/method_call.h"
#include "tarnwell_channel/method_result.h"
#include "tarnwell_engine/messenger.h"

namespace tarnwell::plugins {

// The plug-in's side of its channel: the open windows by id, and their events to the module.
class DetachedWebWindowChannel {
public:
    static constexpr const char* kChannel = "tarnwell/detached_web_window";
    static constexpr const char* kEventChannel = "tarnwell/detached_web_window/events";

    explicit DetachedWebWindowChannel(const TwMessenger* messenger) : messenger_(messenger) {}
    // Windows still open go without events: the engine is shutting down.
    ~DetachedWebWindowChannel();

    DetachedWebWindowChannel(const DetachedWebWindowChannel&) = delete;
    DetachedWebWindowChannel& operator=(const DetachedWebWindowChannel&) = delete;

    void handle(const channel::MethodCall& call, channel::MethodResult result);

private:
    void open(const channel::Json& arguments, channel::MethodResult result);
    void loadUrl(const channel::Json& arguments, channel::MethodResult result);
    void close(const channel::Json& arguments, channel::MethodResult result);
    // The window of the call's "windowId", or null after answering the error.
    DetachedWebWindow* windowFor(const channel::Json& arguments, channel::MethodResult& result);
    void windowClosed(int windowId);
    void sendEvent(const std::string& method, channel::Json arguments) const;

    const TwMessenger* messenger_;
    std::map<int, QPointer<DetachedWebWindow>> windows_;
    int nextWindowId_ = 1;
};

}  // namespace tarnwell::plugins
