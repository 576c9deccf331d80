/*
 * Tests the web window and cookie store that talk to native plug-ins over method channels, with a
 * fake plug-in at the other end of an in-process router. Calls travel from the factory and its
 * windows to the fake, which records and answers them; events travel back on a second channel and
 * carry a window id that decides who hears them. Plug-in errors, and calls that no plug-in
 * handles, have to come out as exceptions.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "message_router.h"
#include "oauth_client/channel_cookie_store.h"
#include "oauth_client/channel_web_window_factory.h"
#include "oauth_client/plugin_call_exception.h"
#include "tarnwell_channel/method_channel.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell::oauth {
namespace {

using tarnwell::testing::finish;

// The window plug-in's side of the channel, answering as told and sending events on cue.
class FakeWindowPlugin {
public:
    explicit FakeWindowPlugin(const TwMessenger* messenger) : messenger_(messenger) {
        // The handler captures this, so the fake has to stay in place for as long as calls can
        // arrive.
        channel::MethodChannel(messenger, ChannelWebWindowFactory::kChannel)
            .setMethodCallHandler(
                [this](const channel::MethodCall& call, channel::MethodResult result) {
                    calls.push_back(call);
                    // Every open is answered with id 7, so the tests can address events to that
                    // window or past it. Calls other than open and a failing loadUrl succeed
                    // without a value.
                    if (call.method == "open") {
                        result.success(Json{{"windowId", 7}});
                    } else if (call.method == "loadUrl" && failLoad) {
                        result.error("load_failed", "the page cannot load");
                    } else {
                        result.success();
                    }
                });
    }

    void sendEvent(const std::string& method, Json arguments) const {
        channel::MethodChannel(messenger_, ChannelWebWindowFactory::kEventChannel)
            .invokeMethod(method, std::move(arguments));
    }

    std::vector<channel::MethodCall> calls;
    bool failLoad = false;

private:
    const TwMessenger* messenger_;
};

TEST(ChannelWebWindowTest, EventsReachTheirWindowAndClosedComesOnce) {
    engine::MessageRouter router;
    FakeWindowPlugin plugin(router.messenger());
    ChannelWebWindowFactory factory(router.messenger());
    WebWindowOptions options;
    options.userDataFolder = QStringLiteral("/data/webview/");
    options.redirectUrl = QStringLiteral("http://localhost");
    std::shared_ptr<IWebWindow> window = finish(factory.open(options));
    ASSERT_EQ(plugin.calls.size(), 1u);
    // The options object is the whole argument of open, with nothing wrapped around it.
    EXPECT_EQ(plugin.calls[0].arguments, options.toJson());

    std::vector<QUrl> requested;
    int closed = 0;
    // Both listeners are set before an event is sent, so none can be missed.
    window->setUrlRequestListener([&](const QUrl& address) { requested.push_back(address); });
    window->setClosedListener([&] { ++closed; });
    finish(window->loadUrl(QUrl(QStringLiteral("http://127.0.0.1/authorize?scope=a+b"))));
    // The plus sign in the query has to arrive as it was, neither decoded to a space nor escaped.
    EXPECT_EQ(plugin.calls[1].arguments,
              (Json{{"windowId", 7}, {"url", "http://127.0.0.1/authorize?scope=a+b"}}));

    // Id 8 belongs to no window here, so its address must not turn up in requested. Closed is sent
    // twice on purpose, to see the second one swallowed.
    plugin.sendEvent("onUrlRequest", {{"windowId", 8}, {"url", "http://localhost/?code=other"}});
    plugin.sendEvent("onUrlRequest", {{"windowId", 7}, {"url", "http://localhost/?code=mine"}});
    plugin.sendEvent("onClosed", {{"windowId", 7}});
    plugin.sendEvent("onClosed", {{"windowId", 7}});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return closed > 0; }, tarnwell::testing::remainingTestWaitMs()));
    // One more turn of the event loop for a wrong second close to come in.
    QTest::qWait(0);
    EXPECT_EQ(requested, std::vector<QUrl>{QUrl(QStringLiteral("http://localhost/?code=mine"))});
    EXPECT_EQ(closed, 1);

    // The close call still goes to the plug-in, even after the window has reported itself closed.
    finish(window->close());
    EXPECT_EQ(plugin.calls.back().method, "close");
}

TEST(ChannelWebWindowTest, PluginErrorsAndMissingPluginsThrow) {
    engine::MessageRouter router;
    FakeWindowPlugin plugin(router.messenger());
    // Affects loadUrl alone, so opening the window below still works.
    plugin.failLoad = true;
    ChannelWebWindowFactory factory(router.messenger());
    std::shared_ptr<IWebWindow> window = finish(factory.open(WebWindowOptions{}));
    try {
        finish(window->loadUrl(QUrl(QStringLiteral("http://127.0.0.1/"))));
        // Reached only if finish did not rethrow the plug-in's error.
        ADD_FAILURE() << "no error";
    } catch (const PluginCallException& error) {
        EXPECT_EQ(error.code(), "load_failed");
    }

    // No cookie plug-in on this messenger.
    ChannelCookieStore cookies(router.messenger());
    try {
        finish(cookies.deleteAllCookies(QStringLiteral("/data/webview/")));
        ADD_FAILURE() << "no error";
    } catch (const PluginCallException& error) {
        EXPECT_EQ(error.code(), "not_implemented");
    }
}

}  // namespace
}  // namespace tarnwell::oauth
