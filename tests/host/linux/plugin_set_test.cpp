/*
 * Registers the whole plug-in set against a recording registry and checks the order of
 * registration, the channels that end up handled and the answers they give. RegisterPluginSet asks
 * the registry for a registrar by name, the plug-ins set their handlers through its messenger, and
 * call() then sends to them through the same router. Each test has its own registry, so no handler
 * carries over.
 */
#include "register_plugin_set.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "message_router.h"
#include "plugin_names.h"
#include "tarnwell_channel/method_channel.h"
#include "test_deadline.h"

using tarnwell::channel::Json;
using tarnwell::channel::MethodChannel;
using tarnwell::channel::MethodResponse;
using tarnwell::engine::MessageRouter;

namespace {

// A plug-in registry that records which registrar was asked for, in order, and hands out
// registrars on a real messenger.
class RecordingRegistry {
public:
    // A repeated name reuses its map entry but still adds a line to requested, which is how a
    // double registration shows. Map entries keep their address as others are added, so the
    // returned pointer stays good while the registry lives.
    TwPluginRegistrar* registrarFor(const char* name) {
        requested.emplace_back(name);
        auto& registrar = registrars_[name];
        registrar = {requested.back().c_str(), router.messenger()};
        return &registrar;
    }

    MethodResponse call(const std::string& channel, const std::string& method, Json arguments) {
        std::optional<MethodResponse> response;
        MethodChannel(router.messenger(), channel)
            .invokeMethod(method, std::move(arguments), [&](MethodResponse r) { response = r; });
        // A fatal assertion cannot be used in a function that returns a value, so a timeout is
        // noted here and an error response goes back, which keeps the caller from reading an empty
        // optional.
        EXPECT_TRUE(QTest::qWaitFor([&] { return response.has_value(); },
                                    tarnwell::testing::remainingTestWaitMs()));
        return response.value_or(MethodResponse::error("timeout"));
    }

    MessageRouter router;
    std::vector<std::string> requested;

private:
    std::map<std::string, TwPluginRegistrar> registrars_;
};

}  // namespace

TEST(PluginSet, RegistersEveryPluginOnceInAlphabeticalOrder) {
    RecordingRegistry registry;
    RegisterPluginSet([&registry](const char* name) { return registry.registrarFor(name); });

    const std::vector<std::string> expected(kPluginNamesInOrder.begin(), kPluginNamesInOrder.end());
    EXPECT_EQ(registry.requested, expected);
    // The comparison above already catches missing, extra and repeated names; this one also holds
    // the expected list itself to alphabetical order.
    EXPECT_TRUE(std::is_sorted(registry.requested.begin(), registry.requested.end()));
}

TEST(PluginSet, FirebaseCoreAcceptsInitialisation) {
    RecordingRegistry registry;
    RegisterPluginSet([&registry](const char* name) { return registry.registrarFor(name); });
    const Json options = {{"projectId", "tarnwell-test"}, {"apiKey", "k"}};
    EXPECT_EQ(registry.call("tarnwell/firebase_core", "initializeApp", options),
              MethodResponse::success(options));
}

TEST(PluginSet, EveryPluginHandlesItsChannelAndAnswersUnknownMethodsNotImplemented) {
    RecordingRegistry registry;
    RegisterPluginSet([&registry](const char* name) { return registry.registrarFor(name); });
    std::vector<std::string> expectedChannels;
    for (const PluginEntry& plugin : kPluginSet) {
        expectedChannels.push_back(std::string("tarnwell/") + plugin.registrationName);
    }
    // Each plug-in's channel, and the event streams below some of them.
    const std::vector<std::string> handled = registry.router.handledChannels();
    std::vector<std::string> pluginChannels;
    std::ranges::copy_if(handled, std::back_inserter(pluginChannels), [&](const std::string& name) {
        return std::ranges::find(expectedChannels, name) != expectedChannels.end();
    });
    // The filter keeps the router's order and the comparison depends on it, so handledChannels()
    // must list the plug-ins' channels in the order of kPluginSet.
    EXPECT_EQ(pluginChannels, expectedChannels);
    for (const std::string& name : handled) {
        // The slash matters: below "tarnwell/camera" a name such as "tarnwell/camera/events"
        // passes, while "tarnwell/camera2" belongs to no plug-in and fails.
        EXPECT_TRUE(std::ranges::any_of(expectedChannels, [&name](const std::string& channel) {
            return name == channel || name.starts_with(channel + "/");
        })) << name;
    }
    for (const std::string& channel : expectedChannels) {
        EXPECT_EQ(registry.call(channel, "noSuchMethod", nullptr), MethodResponse::notImplemented())
            << channel;
    }
}
