/*
 * Checks that the inline web view plug-in's clearCookies call empties the cookie store of the
 * profile kept in a given folder. One test watches the cookie signals inside this process. Another
 * runs the disabled Step tests as child processes on one folder, so that the cookie must survive
 * on disk between them, and reads from the server's request record what each visit sent. The
 * remaining tests cover a missing folder and malformed calls.
 */
#include "inline_web_view/inline_web_view_plugin.h"

#include <gtest/gtest.h>

#include <QNetworkCookie>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include "dev_server_process.h"
#include "inline_web_view/shared_web_profile.h"
#include "message_router.h"
#include "tarnwell_channel/method_channel.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using channel::Json;
using channel::MethodResponse;

class InlineWebViewPluginTest : public ::testing::Test {
protected:
    InlineWebViewPluginTest() {
        // Chromium's sandbox refuses to run as root, as test machines do.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        // Comes after the sandbox variable is set, since the web engine reads it when it starts.
        // The members are already built by the time this body runs, so the registrar is ready to
        // use.
        InlineWebViewPluginRegisterWithRegistrar(&registrar_);
    }

    MethodResponse call(const std::string& method, Json arguments) {
        // Held jointly with the callback, so that a late answer does not write into a call that
        // has already returned.
        auto response = std::make_shared<std::optional<MethodResponse>>();
        channel::MethodChannel(router_.messenger(), "tarnwell/inline_web_view")
            .invokeMethod(method, std::move(arguments),
                          [response](MethodResponse answer) { *response = answer; });
        if (!QTest::qWaitFor([&] { return response->has_value(); },
                             tarnwell::testing::remainingTestWaitMs())) {
            ADD_FAILURE() << "the plug-in did not answer " << method;
            return MethodResponse::error("timeout");
        }
        return **response;
    }

    // Must stay ahead of registrar_, which is initialised with this router's messenger.
    engine::MessageRouter router_;
    TwPluginRegistrar registrar_{"inline_web_view", router_.messenger()};
};

TEST_F(InlineWebViewPluginTest, ClearCookiesEmptiesTheProfileTheWindowsShare) {
    QTemporaryDir folder;
    // Made by this program's copy of the profile code; the plug-in library has its own.
    QWebEngineProfile* profile = plugins::SharedWebProfile::forFolder(folder.path());
    // As after the sign-in window has shown a page on the profile.
    QWebEnginePage page(profile);
    bool loaded = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) { loaded = true; });
    page.load(QUrl(QStringLiteral("about:blank")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, tarnwell::testing::remainingTestWaitMs()));

    QWebEngineCookieStore* cookies = profile->cookieStore();
    std::vector<QByteArray> added;
    std::vector<QByteArray> removed;
    // Both signals are connected before the cookie is set, so neither the adding nor the removal
    // can be missed.
    QObject::connect(cookies, &QWebEngineCookieStore::cookieAdded,
                     [&](const QNetworkCookie& cookie) { added.push_back(cookie.name()); });
    QObject::connect(cookies, &QWebEngineCookieStore::cookieRemoved,
                     [&](const QNetworkCookie& cookie) { removed.push_back(cookie.name()); });
    QNetworkCookie session("tarnwell_identity_session", "s1");
    session.setDomain(QStringLiteral("127.0.0.1"));
    session.setPath(QStringLiteral("/"));
    // An expiry date makes this a persistent cookie; without one it would be a session cookie,
    // which is not meant to outlast the browser.
    session.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(1));
    cookies->setCookie(session, QUrl(QStringLiteral("http://127.0.0.1/")));
    // setCookie returns before the store has taken the cookie. Clearing before this signal could
    // find nothing to delete.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !added.empty(); }, tarnwell::testing::remainingTestWaitMs()));

    EXPECT_TRUE(
        call("clearCookies", {{"userDataFolder", folder.path().toStdString()}}).isSuccess());
    // The removal is seen on this program's profile object, although the plug-in was told only the
    // folder.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !removed.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    // Comparing the whole list also fails if a cookie is reported removed twice or if another one
    // goes with it.
    EXPECT_EQ(removed, std::vector<QByteArray>{"tarnwell_identity_session"});
}

// Steps of a test that needs the program to end between them; it runs each in a process of its
// own, on the folder and address it names in the environment.
const char* kFolderVariable = "TARNWELL_TEST_WEB_FOLDER";
// Only the visiting step reads this; runStep sets it to an empty string for the others.
const char* kAddressVariable = "TARNWELL_TEST_WEB_ADDRESS";

// Returns once the load has ended, whether it succeeded or not, so a visit to a path for which the
// server has no page still counts. A time-out is fatal only to this function: the failure is
// recorded, but the calling test goes on.
void loadPage(QWebEnginePage& page, const QUrl& address) {
    bool loaded = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, [&](bool) { loaded = true; });
    page.load(address);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded; }, tarnwell::testing::remainingTestWaitMs()));
}

// The DISABLED_ prefix keeps the steps out of ordinary runs, where the two variables are not set;
// runStep starts them by name. This one leaves a cookie in the folder for later processes.
TEST_F(InlineWebViewPluginTest, DISABLED_StepStoreASessionCookie) {
    QWebEngineProfile* profile =
        plugins::SharedWebProfile::forFolder(qEnvironmentVariable(kFolderVariable));
    QWebEnginePage page(profile);
    loadPage(page, QUrl(QStringLiteral("about:blank")));
    bool added = false;
    QObject::connect(profile->cookieStore(), &QWebEngineCookieStore::cookieAdded,
                     [&](const QNetworkCookie&) { added = true; });
    QNetworkCookie session("tarnwell_identity_session", "s1");
    session.setDomain(QStringLiteral("127.0.0.1"));
    session.setPath(QStringLiteral("/"));
    session.setExpirationDate(QDateTime::currentDateTimeUtc().addDays(1));
    profile->cookieStore()->setCookie(session, QUrl(QStringLiteral("http://127.0.0.1/")));
    // The process ends soon after this test, so it must not leave before the store has the cookie.
    ASSERT_TRUE(QTest::qWaitFor([&] { return added; }, tarnwell::testing::remainingTestWaitMs()));
}

TEST_F(InlineWebViewPluginTest, DISABLED_StepClearCookies) {
    // No page or profile is made by this step itself, so the plug-in has to reach the stored
    // cookies from the folder name alone.
    const std::string folder = qEnvironmentVariable(kFolderVariable).toStdString();
    EXPECT_TRUE(call("clearCookies", {{"userDataFolder", folder}}).isSuccess());
}

// Checks only that the load ends. What was sent is judged by the parent test, from the server's
// record.
TEST_F(InlineWebViewPluginTest, DISABLED_StepVisit) {
    QWebEnginePage page(
        plugins::SharedWebProfile::forFolder(qEnvironmentVariable(kFolderVariable)));
    loadPage(page, QUrl(qEnvironmentVariable(kAddressVariable)));
}

// Runs one step in a fresh process of this same test program. For StepVisit the filter becomes
// InlineWebViewPluginTest.DISABLED_StepVisit, and the extra flag lets a disabled test run.
void runStep(const char* step, const QString& folder, const QString& address = {}) {
    QProcess child;
    // Starts from this process's environment, so the child keeps settings such as the display and
    // only gains the two variables.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kFolderVariable), folder);
    environment.insert(QString::fromLatin1(kAddressVariable), address);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=InlineWebViewPluginTest.DISABLED_")
                     + QString::fromLatin1(step)});
    ASSERT_TRUE(child.waitForFinished(tarnwell::testing::remainingTestWaitMs())) << step;
    // The exit code is not 0 if the step had a failed check. Its merged output is then printed, as
    // the child's own messages would otherwise be lost.
    EXPECT_EQ(child.exitCode(), 0) << step << "\n" << child.readAll().toStdString();
}

// The session cookie the visit of the address sent to the server.
std::string cookieSentTo(tarnwell::testing::DevServerProcess& server, const std::string& path) {
    // Takes the first request for the path. A visit without a cookie gives an empty string, while
    // a visit that did not happen is also reported as a failure, so the two are not confused.
    for (const auto& request : server.requests()) {
        if (request["path"] == path) {
            return request["headers"].value("cookie", "");
        }
    }
    ADD_FAILURE() << "no visit of " << path;
    return {};
}

TEST_F(InlineWebViewPluginTest, ClearingInALaterRunDeletesTheStoredCookies) {
    tarnwell::testing::DevServerProcess server;
    server.start();
    QTemporaryDir folder;
    // Each step ends before the next starts, so only what is on disk in the folder passes between
    // them. The paths /before and /after tell the two visits apart in the record.
    runStep("StepStoreASessionCookie", folder.path());
    runStep("StepVisit", folder.path(), server.baseUrl() + "/before");
    // Shows that the cookie really outlives its process. Without this, the empty result at the end
    // would prove nothing about clearing.
    EXPECT_EQ(cookieSentTo(server, "/before"), "tarnwell_identity_session=s1");

    // A run that signs out without the window having shown anything.
    runStep("StepClearCookies", folder.path());
    runStep("StepVisit", folder.path(), server.baseUrl() + "/after");
    EXPECT_EQ(cookieSentTo(server, "/after"), "");
}

TEST_F(InlineWebViewPluginTest, FolderThatDoesNotExistIsLeftAlone) {
    QTemporaryDir parent;
    // Two levels are missing here, and the check below looks at the upper one, so creating any
    // part of the path fails the test.
    const QString folder = parent.path() + "/Orvale/webview/";
    EXPECT_TRUE(call("clearCookies", {{"userDataFolder", folder.toStdString()}}).isSuccess());
    EXPECT_FALSE(QDir(parent.path() + "/Orvale").exists());
}

TEST_F(InlineWebViewPluginTest, BadCallsAreRefused) {
    // In turn: no arguments, an empty folder, a folder that is not text, and a map without the
    // expected key.
    for (const Json& arguments : {Json(nullptr), Json{{"userDataFolder", ""}},
                                  Json{{"userDataFolder", 3}}, Json{{"folder", "/tmp"}}}) {
        const MethodResponse answer = call("clearCookies", arguments);
        EXPECT_EQ(answer.errorCode(), "bad_arguments") << arguments;
    }
    // Null arguments on an unknown method give NotImplemented and not bad_arguments, so the method
    // name is judged first.
    EXPECT_EQ(call("deleteCookie", nullptr).kind(), MethodResponse::Kind::NotImplemented);
}

}  // namespace
}  // namespace tarnwell
