/*
 * Gives window tests a plug-in to talk to without a running engine: calls go out on one channel
 * and events come back on another, both over the same router. The constructor registers the
 * plug-in and installs the event handler, so events are collected from the start in order of
 * arrival. Both call() and the tests' own waits run the Qt event loop, which is when answers and
 * events get delivered.
 */
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "detached_web_window/detached_web_window_plugin.h"
#include "message_router.h"
#include "tarnwell_channel/method_channel.h"
#include "test_deadline.h"

namespace tarnwell::testing {

inline constexpr const char* kWindowChannel = "tarnwell/detached_web_window";
inline constexpr const char* kWindowEventChannel = "tarnwell/detached_web_window/events";

// One engine messenger with the window plug-in registered on it, and the events it sent.
class WebWindowPluginHost {
public:
    WebWindowPluginHost() {
        // Chromium's sandbox refuses to run as root, as test machines do.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        // The sandbox variable has to be in the environment before the web engine starts, so it is
        // set ahead of registration.
        DetachedWebWindowPluginRegisterWithRegistrar(&registrar_);
        channel::MethodChannel(router_.messenger(), kWindowEventChannel)
            .setMethodCallHandler(
                [this](const channel::MethodCall& event, channel::MethodResult result) {
                    // The handler holds a pointer to this host, so the host must stay at the same
                    // place for as long as events can arrive.
                    events.push_back(event);
                    result.success();
                });
    }

    std::vector<channel::MethodCall> events;

    channel::MethodResponse call(const std::string& method, channel::Json arguments) const {
        // Shared with the callback, so an answer that comes after the time-out still has somewhere
        // to be written.
        auto response = std::make_shared<std::optional<channel::MethodResponse>>();
        channel::MethodChannel(router_.messenger(), kWindowChannel)
            .invokeMethod(method, std::move(arguments),
                          [response](channel::MethodResponse answer) { *response = answer; });
        if (!QTest::qWaitFor([&] { return response->has_value(); }, remainingTestWaitMs())) {
            ADD_FAILURE() << "the window plug-in did not answer " << method;
            return channel::MethodResponse::error("timeout");
        }
        return **response;
    }

    // The events of one window and kind.
    std::vector<channel::MethodCall> eventsOf(int windowId, const std::string& method) const {
        std::vector<channel::MethodCall> found;
        for (const auto& event : events) {
            // The method is compared first, so windowId is looked up only in events of the wanted
            // kind.
            if (event.method == method && event.arguments["windowId"] == windowId) {
                found.push_back(event);
            }
        }
        return found;
    }

private:
    engine::MessageRouter router_;
    // Declared after router_, because its initialiser takes the messenger from it.
    TwPluginRegistrar registrar_{"detached_web_window", router_.messenger()};
};

}  // namespace tarnwell::testing
