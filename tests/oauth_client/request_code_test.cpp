/*
 * Runs RequestCode against a window that plays scripted events and checks which event ends the
 * wait, what the window was opened with and which address it loaded. Each test gives a
 * ScriptedWebWindowFactory to the fixture's requestCodeWith and runs the returned task through
 * finish. It then reads what the factory, its windows and the cookie store recorded. The scripted
 * window sends nothing over the network, so the addresses matter only as text.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrlQuery>

#include "oauth_client/pkce_pair.h"
#include "oauth_client/request_code.h"
#include "scripted_web_window.h"
#include "task_outcome.h"

namespace tarnwell::oauth {
namespace {

using tarnwell::testing::finish;
using testing::ScriptedWebWindow;
using testing::ScriptedWebWindowFactory;
using Step = ScriptedWebWindow::Step;

// Stands in for the cookie store: it notes which folder it was asked about, deletes nothing and
// completes without waiting.
class NoCookies final : public ICookieStore {
public:
    std::vector<QString> folders;
    [[nodiscard]] QCoro::Task<void> deleteAllCookies(QString userDataFolder) override {
        folders.push_back(userDataFolder);
        co_return;
    }
};

// The redirect address names no port, so it means port 80 for http; the case with port 8080 in the
// first test depends on that.
Config sampleConfig() {
    Config config;
    config.authorizationUrl = QStringLiteral("http://127.0.0.1:1/authorize");
    config.tokenUrl = QStringLiteral("http://127.0.0.1:1/token");
    config.clientId = QStringLiteral("c1");
    config.redirectUri = QStringLiteral("http://localhost");
    config.scope = QStringLiteral("api://c1/x offline_access");
    return config;
}

// A "{state}" in the address is passed on untouched. The window fills it in when it loads, because
// the state does not exist before the client has built its authorize address.
Step visit(const char* address) {
    return {Step::Visit, QString::fromLatin1(address)};
}

Step userCloses() {
    return {Step::UserCloses, {}};
}

class RequestCodeTest : public ::testing::Test {
protected:
    RequestCode requestCodeWith(std::shared_ptr<ScriptedWebWindowFactory> windows) {
        // The lookup below captures this copy of the path, so it holds no reference to the fixture
        // or to this call's locals.
        const QString shared = sharedFolder_.path();
        return RequestCode(sampleConfig(), std::move(windows), cookies_,
                           WebViewDataFolder(
                               [shared](const QString& name) -> std::optional<QString> {
                                   // Only this variable has a value, so the data folder comes from
                                   // the temporary directory and not from the environment of the
                                   // machine that runs the test.
                                   if (name == QLatin1String("ALLUSERSPROFILE")) {
                                       return shared;
                                   }
                                   return std::nullopt;
                               },
                               WebViewDataFolder::Rule::Linux));
    }

    QTemporaryDir sharedFolder_;
    // Shared with each RequestCode the fixture makes, so a test can still read the recorded
    // folders after the call.
    std::shared_ptr<NoCookies> cookies_ = std::make_shared<NoCookies>();
};

TEST_F(RequestCodeTest, FirstEventEndsTheWaitAndOnlyThisAttemptsRedirectCounts) {
    // The scripts play in order. In the port case the 8080 address is passed over, the wait goes
    // on, and the next visit gives "c2" with one close by the client. In the scheme case the https
    // address is passed over too, and the user's close then ends the wait with no code and no
    // close call. A redirect with a wrong or absent state also ends the attempt, but with no code,
    // and there the client closes the window itself.
    const struct {
        const char* name;
        std::vector<Step> script;
        std::optional<QString> code;
        // How often the client closes the window; -1 when the user may have been first.
        int closeCalls;
    } cases[] = {
        {"redirect after pages",
         {visit("http://127.0.0.1:1/page"), visit("http://localhost/?code=c1&state={state}")},
         QStringLiteral("c1"),
         1},
        {"second redirect ignored",
         {visit("http://localhost/?code=c1&state={state}"),
          visit("http://localhost/?code=c2&state={state}")},
         QStringLiteral("c1"),
         1},
        {"closed after the redirect",
         {visit("http://localhost/?code=c1&state={state}"), userCloses()},
         QStringLiteral("c1"),
         -1},
        {"closed before the redirect",
         {userCloses(), visit("http://localhost/?code=c1&state={state}")},
         std::nullopt,
         0},
        {"declined: no code",
         {visit("http://localhost/?error=access_denied&state={state}")},
         std::nullopt,
         1},
        {"wrong state refused", {visit("http://localhost/?code=c1&state=forged")}, std::nullopt, 1},
        {"no state refused", {visit("http://localhost/?code=c1")}, std::nullopt, 1},
        {"other port is not the redirect",
         {visit("http://localhost:8080/?code=x&state={state}"),
          visit("http://localhost/?code=c2&state={state}")},
         QStringLiteral("c2"),
         1},
        {"other scheme is not the redirect",
         {visit("https://localhost/?code=x&state={state}"), userCloses()},
         std::nullopt,
         0},
    };
    for (const auto& testCase : cases) {
        // A new factory for each case keeps the window count and the close count below to this
        // case alone.
        auto windows = std::make_shared<ScriptedWebWindowFactory>(testCase.script);
        RequestCode requestCode = requestCodeWith(windows);
        const std::optional<AuthorizationCode> code = finish(requestCode.requestCode());
        // Presence is compared first; the values are read only when both sides have one, so an
        // unexpected result is reported without reading an empty optional.
        EXPECT_EQ(code.has_value(), testCase.code.has_value()) << testCase.name;
        if (code && testCase.code) {
            EXPECT_EQ(code->code, *testCase.code) << testCase.name;
        }
        // Must stop the test on failure, since the next check indexes the first window.
        ASSERT_EQ(windows->windows.size(), 1u) << testCase.name;
        if (testCase.closeCalls >= 0) {
            EXPECT_EQ(windows->windows[0]->closeCalls, testCase.closeCalls) << testCase.name;
        }
    }
}

TEST_F(RequestCodeTest, OpensThePrivateWindowOnTheDataFolderWithStateAndChallenge) {
    // The redirect is needed only to let the request finish with a verifier; the checks are about
    // what was opened and loaded before it.
    auto windows = std::make_shared<ScriptedWebWindowFactory>(
        std::vector<Step>{visit("http://localhost/?code=c1&state={state}")});
    RequestCode requestCode = requestCodeWith(windows);
    const std::optional<AuthorizationCode> code = finish(requestCode.requestCode());
    ASSERT_TRUE(code);

    WebWindowOptions expected;
    // The options are compared as a whole, so the closing slash of the folder counts.
    expected.userDataFolder = sharedFolder_.path() + "/Orvale/webview/";
    expected.redirectUrl = QStringLiteral("http://localhost");
    ASSERT_EQ(windows->opened.size(), 1u);
    EXPECT_EQ(windows->opened[0], expected);
    // Requesting a code has to leave the folder in place, whereas clearing cookies must not create
    // it, as the last test checks.
    EXPECT_TRUE(QDir(expected.userDataFolder).exists());

    const QUrl loaded = windows->windows[0]->loaded;
    // The query is cut off here so that the endpoint can be compared exactly; the parameters are
    // checked separately, because state and challenge are made by the client.
    const QString query =
        QString::fromLatin1(loaded.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment));
    EXPECT_EQ(query, QStringLiteral("http://127.0.0.1:1/authorize"));
    const QList<std::pair<QString, QString>> items =
        QUrlQuery(loaded).queryItems(QUrl::FullyDecoded);
    QStringList names;
    for (const auto& [name, value] : items) {
        names << name;
    }
    // Compares a list and not a set, so a changed order, an extra parameter or a repeated one
    // fails.
    EXPECT_EQ(names, (QStringList{"client_id", "response_type", "redirect_uri", "scope", "state",
                                  "code_challenge", "code_challenge_method"}));
    const QUrlQuery sent(loaded);
    EXPECT_GE(sent.queryItemValue("state").size(), 22);
    // Recomputes the challenge from the verifier handed back to the caller, which shows that the
    // two belong to the same attempt.
    EXPECT_EQ(sent.queryItemValue("code_challenge"), PkcePair::challengeFor(code->codeVerifier));
    EXPECT_EQ(sent.queryItemValue("code_challenge_method"), "S256");
}

TEST_F(RequestCodeTest, ConcurrentStepsKeepTheirOwnWaitAndCode) {
    // The state is written into the code as well: a window that loaded state s answers with
    // "code-for-s", so a code that reached the wrong caller can be recognised.
    auto windows = std::make_shared<ScriptedWebWindowFactory>(
        std::vector<Step>{visit("http://localhost/?code=code-for-{state}&state={state}")});
    RequestCode requestCode = requestCodeWith(windows);
    // A QCoro task starts running when it is called, so both attempts are under way before either
    // is waited for. The windows are recorded in the order they were opened, which links index 0
    // to the first call.
    auto first = requestCode.requestCode();
    auto second = requestCode.requestCode();
    const std::optional<AuthorizationCode> firstCode = finish(std::move(first));
    const std::optional<AuthorizationCode> secondCode = finish(std::move(second));
    ASSERT_TRUE(firstCode && secondCode);
    ASSERT_EQ(windows->windows.size(), 2u);
    const auto stateOf = [&](size_t index) {
        return QUrlQuery(windows->windows[index]->loaded).queryItemValue("state");
    };
    EXPECT_EQ(firstCode->code, "code-for-" + stateOf(0));
    EXPECT_EQ(secondCode->code, "code-for-" + stateOf(1));
    EXPECT_NE(firstCode->codeVerifier, secondCode->codeVerifier);
}

TEST_F(RequestCodeTest, WindowErrorReachesTheCallerAndTheWindowIsClosed) {
    auto windows = std::make_shared<ScriptedWebWindowFactory>(std::vector<Step>{});
    // Must be set before the request, because the factory copies the flag into a window when it
    // opens it.
    windows->failLoad = true;
    RequestCode requestCode = requestCodeWith(windows);
    EXPECT_THROW(finish(requestCode.requestCode()), std::runtime_error);
    ASSERT_EQ(windows->windows.size(), 1u);
    // The exception must not skip the clean-up: the window was already open when loading failed,
    // so one close is expected.
    EXPECT_EQ(windows->windows[0]->closeCalls, 1);
}

TEST_F(RequestCodeTest, ClearCookiesNamesTheWindowsDataFolderWithoutMakingIt) {
    RequestCode requestCode =
        requestCodeWith(std::make_shared<ScriptedWebWindowFactory>(std::vector<Step>{}));
    finish(requestCode.clearCookies());
    // Expects exactly one request, naming the same folder the window would be opened on.
    EXPECT_EQ(cookies_->folders, std::vector<QString>{sharedFolder_.path() + "/Orvale/webview/"});
    // Checks the parent folder, so even a partly created path would fail.
    EXPECT_FALSE(QDir(sharedFolder_.path() + "/Orvale").exists());
}

}  // namespace
}  // namespace tarnwell::oauth
