/*
 * Opens windows through the plug-in and routes the plug-in's events back to them. open() records a
 * window under its id in a map shared with the event handler, which looks up the id of an incoming
 * event and passes the event on. The map holds weak pointers, so whoever called open() owns the
 * window, and events for a released window are dropped.
 */
#include "oauth_client/channel_web_window_factory.h"

#include <stdexcept>

#include "oauth_client/plugin_call.h"
#include "tarnwell_channel/method_channel.h"

namespace tarnwell::oauth {

namespace {

void forgetClosedWindows(std::map<int, std::weak_ptr<ChannelWebWindow>>& windows) {
    std::erase_if(windows, [](const auto& entry) { return entry.second.expired(); });
}

}  // namespace

ChannelWebWindowFactory::ChannelWebWindowFactory(const TwMessenger* messenger)
    : messenger_(messenger), windows_(std::make_shared<OpenWindows>()) {
    if (messenger_ == nullptr) {
        return;
    }
    // The handler captures the shared map and not the factory, so it never reaches into a
    // destroyed factory.
    channel::MethodChannel(messenger_, kEventChannel)
        .setMethodCallHandler(
            [windows = windows_](const channel::MethodCall& event, channel::MethodResult result) {
                // Answered before the event is examined, so the plug-in gets a success even for an
                // event that belongs to no window.
                result.success();
                const auto id = event.arguments.find("windowId");
                if (id == event.arguments.end() || !id->is_number_integer()) {
                    return;
                }
                const auto found = windows->find(id->get<int>());
                if (found == windows->end()) {
                    return;
                }
                // The locked pointer keeps the window alive until handleEvent() returns, even if a
                // listener lets go of the last other owner.
                if (const std::shared_ptr<ChannelWebWindow> window = found->second.lock()) {
                    window->handleEvent(event);
                }
            });
}

ChannelWebWindowFactory::~ChannelWebWindowFactory() {
    if (messenger_ != nullptr) {
        channel::MethodChannel(messenger_, kEventChannel).setMethodCallHandler({});
    }
}

QCoro::Task<std::shared_ptr<IWebWindow>> ChannelWebWindowFactory::open(WebWindowOptions options) {
    const std::string channelName = kChannel;
    const std::string method = "open";
    Json arguments = options.toJson();
    const Json answer = co_await callPlugin(messenger_, channelName, method, std::move(arguments));
    if (!answer.is_object() || !answer.contains("windowId")
        || !answer["windowId"].is_number_integer()) {
        throw std::runtime_error("The window plug-in answered open without a window id");
    }
    auto window =
        std::make_shared<ChannelWebWindow>(messenger_, channelName, answer["windowId"].get<int>());
    // Entries of released windows are swept out at each opening, so the map does not keep growing.
    forgetClosedWindows(*windows_);
    (*windows_)[window->windowId()] = window;
    co_return window;
}

}  // namespace tarnwell::oauth
