/*
 * Drives the detached web window plug-in through its method channel and checks the answers, the
 * events and the real Qt windows that result. The fixture builds open arguments from
 * WebWindowOptions, sends them through WebWindowPluginHost and gets back a window id, which later
 * loadUrl and close calls and the event lookups use. Windows are found by scanning the
 * application's top-level widgets, so an id and a widget are matched only by how many windows are
 * open at that moment. Page loads and closings finish later, so the tests wait for them within the
 * shared test deadline.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "dev_server_process.h"
#include "inline_web_view/shared_web_profile.h"
#include "oauth_client/web_window_options.h"
#include "test_deadline.h"
#include "web_window_plugin_host.h"

namespace tarnwell {
namespace {

using channel::Json;
using channel::MethodResponse;

// The plug-in's windows that are on screen.
std::vector<QWidget*> openWindows() {
    // A top-level widget counts only if it is visible and has a web view somewhere below it. A
    // closed window therefore drops out as soon as it is hidden, even if its widget has not been
    // destroyed yet.
    std::vector<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->findChild<QWebEngineView*>() != nullptr) {
            windows.push_back(widget);
        }
    }
    return windows;
}

class DetachedWebWindowPluginTest : public ::testing::Test {
protected:
    // The arguments as the sign-in client sends them.
    Json openArguments(const std::string& redirectUrl = "http://localhost") const {
        return optionsFor(redirectUrl).toJson();
    }
    oauth::WebWindowOptions optionsFor(const std::string& redirectUrl) const {
        // Fields not set here keep their defaults. The redirect test relies on that when it
        // expects 1280 by 720, an empty title and a window that is not maximised.
        oauth::WebWindowOptions options;
        options.userDataFolder = folder_.path();
        options.redirectUrl = QString::fromStdString(redirectUrl);
        return options;
    }

    // A refused open is a non-fatal failure and yields 0, so the calling test carries on and its
    // later checks run with that id.
    int open(const Json& arguments) {
        const MethodResponse opened = host_.call("open", arguments);
        EXPECT_TRUE(opened.isSuccess()) << opened;
        return opened.isSuccess() ? opened.result()["windowId"].get<int>() : 0;
    }

    // Members are destroyed in reverse order, so the host with its registrar goes before the
    // folder is deleted.
    QTemporaryDir folder_;
    testing::WebWindowPluginHost host_;
};

TEST_F(DetachedWebWindowPluginTest, BadCallsAreRefusedWithTheirCode) {
    Json withoutFolder = openArguments();
    withoutFolder.erase("userDataFolder");
    Json wrongWidth = openArguments();
    wrongWidth["width"] = "wide";
    // Each row pairs a call with the error code it must get. Window 99 was not opened: with a url
    // the answer is unknown_window, but without one it is bad_arguments, so the arguments are
    // checked before the window is looked up.
    const struct {
        const char* method;
        Json arguments;
        const char* code;
    } cases[] = {
        {"open", withoutFolder, "bad_arguments"},
        {"open", wrongWidth, "bad_arguments"},
        {"open", openArguments("not an address"), "bad_arguments"},
        {"open", nullptr, "bad_arguments"},
        {"loadUrl", {{"windowId", 99}, {"url", "http://127.0.0.1/"}}, "unknown_window"},
        {"loadUrl", {{"windowId", 99}}, "bad_arguments"},
        {"close", {{"windowId", "one"}}, "bad_arguments"},
    };
    for (const auto& testCase : cases) {
        const MethodResponse answer = host_.call(testCase.method, testCase.arguments);
        EXPECT_EQ(answer.kind(), MethodResponse::Kind::Error) << testCase.arguments;
        EXPECT_EQ(answer.errorCode(), testCase.code) << testCase.arguments;
    }
    // Unlike loadUrl, closing an unknown window succeeds, so a caller may close an id that is
    // already gone.
    EXPECT_TRUE(host_.call("close", {{"windowId", 99}}).isSuccess());
    EXPECT_EQ(host_.call("resize", nullptr).kind(), MethodResponse::Kind::NotImplemented);
    // None of the refused open calls above may leave a window on screen.
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(DetachedWebWindowPluginTest, TheWindowIsTheOneTheSignInClientsOptionsDescribe) {
    oauth::WebWindowOptions options = optionsFor("http://localhost");
    options.width = 900;
    options.height = 640;
    options.x = 30;
    options.y = 40;
    options.title = QStringLiteral("Sign in to Tarnwell");
    const int windowId = open(options.toJson());
    const std::vector<QWidget*> windows = openWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->size(), QSize(900, 640));
    EXPECT_EQ(windows[0]->windowTitle(), options.title);
    EXPECT_FALSE(windows[0]->isMaximized());
    // The first window has to go before the second is opened, because the check below expects
    // exactly one and looks at index 0.
    ASSERT_TRUE(host_.call("close", {{"windowId", windowId}}).isSuccess());

    options.maximised = true;
    open(options.toJson());
    // The fatal assertion also guards the index below: without exactly one window the test stops
    // here instead of reading from an empty vector.
    ASSERT_TRUE(QTest::qWaitFor([] { return openWindows().size() == 1; },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_TRUE(openWindows()[0]->windowState().testFlag(Qt::WindowMaximized));
}

TEST_F(DetachedWebWindowPluginTest, ReportsEachAddressAndNeverLoadsTheRedirect) {
    tarnwell::testing::DevServerProcess server;
    server.start();
    // Whatever might listen at the redirect address.
    QTcpServer redirectListener;
    // With no port given, listen picks a free one, so it has to run before the redirect address is
    // built from serverPort().
    ASSERT_TRUE(redirectListener.listen(QHostAddress::LocalHost));
    const std::string redirect =
        "http://localhost:" + std::to_string(redirectListener.serverPort());

    const int windowId = open(openArguments(redirect));
    const std::vector<QWidget*> windows = openWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->size(), QSize(1280, 720));
    EXPECT_EQ(windows[0]->windowTitle(), QString());
    EXPECT_FALSE(windows[0]->isMaximized());
    // This compares pointers: the view must use the very profile object that forFolder gives for
    // the folder, not another one set up alike.
    EXPECT_EQ(windows[0]->findChild<QWebEngineView*>()->page()->profile(),
              plugins::SharedWebProfile::forFolder(folder_.path()));

    const std::string authorize =
        server.baseUrl().toStdString()
        + "/identity/common/oauth2/v2.0/authorize?client_id=c1&response_type=code&redirect_uri="
        + QUrl::toPercentEncoding(QString::fromStdString(redirect)).toStdString()
        + "&scope=x&state=s1&code_challenge=E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"
          "&code_challenge_method=S256";
    ASSERT_TRUE(host_.call("loadUrl", {{"windowId", windowId}, {"url", authorize}}).isSuccess());
    // A prefix is compared rather than the whole address, because the server adds its answer, such
    // as the state, behind the redirect address.
    const auto reachedRedirect = [&] {
        for (const auto& event : host_.eventsOf(windowId, "onUrlRequest")) {
            if (event.arguments["url"].get<std::string>().starts_with(redirect)) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(reachedRedirect, tarnwell::testing::remainingTestWaitMs()));
    // The events are in order of arrival: the first must be the exact address given to loadUrl,
    // and the last must carry the state s1 back to the client.
    const auto requests = host_.eventsOf(windowId, "onUrlRequest");
    EXPECT_EQ(requests.front().arguments["url"], authorize);
    EXPECT_NE(requests.back().arguments["url"].get<std::string>().find("state=s1"),
              std::string::npos);

    // Anything sent to the redirect would have gone before the window's next page.
    const std::string health = server.baseUrl().toStdString() + "/health";
    ASSERT_TRUE(host_.call("loadUrl", {{"windowId", windowId}, {"url", health}}).isSuccess());
    // Waits until the server has recorded the request, which proves that the window has moved on
    // to its next page.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto& request : server.requests()) {
                if (request["path"] == "/health") {
                    return true;
                }
            }
            return false;
        },
        tarnwell::testing::remainingTestWaitMs()));
    // The first check sees connections the event loop has already taken in; the second asks the
    // socket once more, without waiting, for one it has not picked up yet.
    EXPECT_FALSE(redirectListener.hasPendingConnections());
    EXPECT_FALSE(redirectListener.waitForNewConnection(0));
}

TEST_F(DetachedWebWindowPluginTest, ClosingByTheUserOrByCloseSendsOnClosedOnce) {
    const int closedByUser = open(openArguments());
    ASSERT_EQ(openWindows().size(), 1u);
    // The widget is taken while it is the only window, since openWindows() does not tell which
    // widget belongs to which id.
    QWidget* userWindow = openWindows().front();
    const int closedByCall = open(openArguments());
    ASSERT_EQ(openWindows().size(), 2u);

    // Closing the widget directly stands for the user's click; the other window is closed through
    // the channel. Both ways must lead to the same event.
    userWindow->close();
    ASSERT_TRUE(host_.call("close", {{"windowId", closedByCall}}).isSuccess());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !host_.eventsOf(closedByUser, "onClosed").empty()
                   && !host_.eventsOf(closedByCall, "onClosed").empty();
        },
        tarnwell::testing::remainingTestWaitMs()));
    // A second close must succeed without sending another event. It runs before the events are
    // counted, so a repeat sent by then would show up as 2.
    EXPECT_TRUE(host_.call("close", {{"windowId", closedByCall}}).isSuccess());
    const MethodResponse late =
        host_.call("loadUrl", {{"windowId", closedByUser}, {"url", "http://127.0.0.1/"}});
    EXPECT_EQ(late.errorCode(), "unknown_window");

    EXPECT_EQ(host_.eventsOf(closedByUser, "onClosed").size(), 1u);
    EXPECT_EQ(host_.eventsOf(closedByCall, "onClosed").size(), 1u);
    EXPECT_TRUE(openWindows().empty());
}

}  // namespace
}  // namespace tarnwell
