#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <optional>
#include <string>

#include "keyring_storage/keyring_storage_plugin.h"
#include "message_router.h"
#include "tarnwell_channel/method_channel.h"
#include "test_deadline.h"

namespace tarnwell::testing {

inline constexpr const char* kKeyringChannel = "tarnwell/keyring_storage";

// One engine messenger with the keyring plug-in registered on it, as the runner sets it up.
class KeyringPluginHost {
public:
    KeyringPluginHost() { KeyringStoragePluginRegisterWithRegistrar(&registrar_); }

    const TwMessenger* messenger() const { return router_.messenger(); }

    // Calls the plug-in and waits for its answer; no answer in time is reported as an error
    // response with the code "timeout".
    channel::MethodResponse call(const std::string& method, channel::Json arguments) const {
        // Shared: an answer after the timeout must not write into a finished call.
        auto response = std::make_shared<std::optional<channel::MethodResponse>>();
        channel::MethodChannel(messenger(), kKeyringChannel)
            .invokeMethod(method, std::move(arguments),
                          [response](channel::MethodResponse answer) { *response = answer; });
        if (!QTest::qWaitFor([&] { return response->has_value(); }, remainingTestWaitMs())) {
            ADD_FAILURE() << "the keyring plug-in did not answer " << method;
            return channel::MethodResponse::error("timeout");
        }
        return **response;
    }

private:
    engine::MessageRouter router_;
    TwPluginRegistrar registrar_{"keyring_storage", router_.messenger()};
};

}  // namespace tarnwell::testing
