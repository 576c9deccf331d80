#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "http_following_web_window_factory.h"
#include "identity_stand_in.h"
#include "json_keys.h"
#include "memory_secure_store.h"
#include "memory_settings_store.h"
#include "oauth_client/mobile_oauth.h"
#include "task_outcome.h"

namespace tarnwell::oauth {
namespace {

using tarnwell::testing::finish;
using Json = nlohmann::ordered_json;

const QString kDenied = QStringLiteral("Access denied or authentication canceled.");

using testing::keysOf;

Json claimsOf(const QString& jwt) {
    // A signed JWT is header.payload.signature in base64url. Only the payload is decoded and the
    // signature is not checked; text without exactly three parts gives a JSON null.
    const QStringList parts = jwt.split(QLatin1Char('.'));
    if (parts.size() != 3) {
        return nullptr;
    }
    return Json::parse(
        QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding).toStdString());
}

// Names of a form body or query, in order.
std::vector<std::string> fieldNamesOf(const std::string& form) {
    std::vector<std::string> names;
    // For example client_id=a&scope=b gives client_id and scope. Values are cut off at the first
    // equals sign, and repeated names are kept.
    for (const QString& item : QString::fromStdString(form).split(QLatin1Char('&'))) {
        names.push_back(item.section(QLatin1Char('='), 0, 0).toStdString());
    }
    return names;
}

qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

class MobileOAuthTest : public ::testing::Test {
protected:
    MobileOAuth& client() {
        // Built on first use and then kept, so a test can prepare the stores beforehand and its
        // later calls meet the same client, with any lookup still running.
        if (!client_) {
            const QString shared = sharedFolder_.path();
            OAuthPlatform platform{.secureStore = store_,
                                   .settings = settings_,
                                   .windows = windows_,
                                   .cookies = cookies_,
                                   .dataFolder = WebViewDataFolder(
                                       [shared](const QString& name) -> std::optional<QString> {
                                           // Stands in for the environment: this one variable
                                           // points to the temporary folder and any other counts
                                           // as unset, so the machine's own settings have no
                                           // influence.
                                           if (name == QLatin1String("ALLUSERSPROFILE")) {
                                               return shared;
                                           }
                                           return std::nullopt;
                                       },
                                       WebViewDataFolder::Rule::Linux)};
            client_ = std::make_unique<MobileOAuth>(standIn_.config(), std::move(platform));
        }
        return *client_;
    }

    bool hasStoredToken() const { return store_->entries.contains("Token"); }
    // Throws a parse error if nothing is stored, since the missing entry reads as empty text.
    Json stored() const { return Json::parse(store_->entries.value("Token").toStdString()); }
    void store(const Json& record) {
        store_->entries.insert("Token", QString::fromStdString(record.dump()));
    }
    // Makes login behave as on a later run, so it skips the clean-up of token and cookies that
    // belongs to the first sign-in.
    void markInstalled() { settings_->values.insert("freshInstall", false); }

    // Signs in through the window and gives the stored record.
    Json signIn() {
        const TokenResult result = finish(client().login());
        EXPECT_TRUE(result.has_value()) << (result ? "" : result.error().message().toStdString());
        return stored();
    }

    Json requestsTo(const std::string& path) {
        Json found = Json::array();
        for (const Json& request : standIn_.server().requests()) {
            // The path has to match exactly; the query is a field of its own in the log.
            if (request["path"] == path) {
                found.push_back(request);
            }
        }
        return found;
    }

    testing::IdentityStandIn standIn_;
    QTemporaryDir sharedFolder_;
    std::shared_ptr<testing::MemorySecureStore> store_ =
        std::make_shared<testing::MemorySecureStore>();
    std::shared_ptr<testing::MemorySettingsStore> settings_ =
        std::make_shared<testing::MemorySettingsStore>();
    std::shared_ptr<testing::HttpFollowingWebWindowFactory> windows_ =
        std::make_shared<testing::HttpFollowingWebWindowFactory>();
    // Built from windows_, so it has to be declared after it.
    std::shared_ptr<testing::HttpFollowingCookieStore> cookies_ =
        std::make_shared<testing::HttpFollowingCookieStore>(windows_);
    std::unique_ptr<MobileOAuth> client_;
};

TEST_F(MobileOAuthTest, FullSignInStoresTheTokenRecordInItsKeyOrder) {
    // The expiry is computed somewhere inside login, so the clock is read on both sides of it and
    // the two readings bound the result.
    const qint64 before = nowMs();
    const TokenResult result = finish(client().login());
    const qint64 after = nowMs();
    ASSERT_TRUE(result.has_value()) << result.error().message().toStdString();

    const Json record = stored();
    // ordered_json keeps keys as they were written, so this checks their order as well as their
    // presence.
    EXPECT_EQ(keysOf(record),
              (std::vector<std::string>{"access_token", "token_type", "refresh_token", "expires_in",
                                        "expire_timestamp", "id_token"}));
    EXPECT_EQ(record, result->toJsonMap());
    EXPECT_EQ(record["expires_in"], 3600);
    // The expiry is set five seconds early: 3600 s less 5 s is 3595 s, or 3,595,000 ms.
    EXPECT_GE(record["expire_timestamp"].get<qint64>(), before + 3595'000);
    EXPECT_LE(record["expire_timestamp"].get<qint64>(), after + 3595'000);
    const Json claims = claimsOf(*result->accessToken);
    EXPECT_EQ(claims["oid"], "3c9e1b7a-5f24-4d8c-a06e-8b2f4d7c1e93");
    EXPECT_EQ(claims["name"], "Ada Pennick");
    // The first sign-in clears the flag and writes no other setting.
    EXPECT_EQ(settings_->values, (QMap<QString, bool>{{"freshInstall", false}}));

    // What reached the stand-in: the authorize request and the PKCE code exchange.
    const Json authorize = requestsTo("/identity/common/oauth2/v2.0/authorize");
    ASSERT_EQ(authorize.size(), 1u);
    // The full list in order, so an added, missing or moved parameter fails.
    EXPECT_EQ(fieldNamesOf(authorize[0]["query"]),
              (std::vector<std::string>{"client_id", "response_type", "redirect_uri", "scope",
                                        "state", "code_challenge", "code_challenge_method"}));
    const Json exchanges = requestsTo("/identity/common/oauth2/v2.0/token");
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(fieldNamesOf(exchanges[0]["body"]),
              (std::vector<std::string>{"client_id", "grant_type", "scope", "code", "redirect_uri",
                                        "code_verifier"}));
    EXPECT_EQ(exchanges[0]["headers"]["accept"], "application/json");
    EXPECT_EQ(exchanges[0]["headers"]["content-type"], "application/x-www-form-urlencoded");
}

TEST_F(MobileOAuthTest, ExpiryOfTheReplysExpiresInNumberTextOrNone) {
    // A lifetime sent as text is stored as a number. Without one, 60 seconds are assumed, which
    // less the five-second offset leaves 55,000 ms.
    const struct {
        Json switches;
        Json expiresIn;
        qint64 lifetimeMs;
    } cases[] = {
        {{{"expiresInForm", "number"}}, 3600, 3595'000},
        {{{"expiresInForm", "text"}}, 3600, 3595'000},
        {{{"expiresInForm", "absent"}}, 60, 55'000},
    };
    markInstalled();
    for (const auto& testCase : cases) {
        standIn_.setSwitches(testCase.switches);
        // Otherwise the valid token of the case before would be reused and no new reply would be
        // read.
        store_->entries.clear();
        const qint64 before = nowMs();
        const Json record = signIn();
        const qint64 after = nowMs();
        EXPECT_EQ(record["expires_in"], testCase.expiresIn) << testCase.switches;
        EXPECT_GE(record["expire_timestamp"].get<qint64>(), before + testCase.lifetimeMs);
        EXPECT_LE(record["expire_timestamp"].get<qint64>(), after + testCase.lifetimeMs);
    }
}

TEST_F(MobileOAuthTest, ThreeConcurrentLookupsWithAnExpiredTokenSendOneRefresh) {
    // Five seconds less the offset: expired as soon as it is read.
    standIn_.setSwitches({{"expiresIn", 5}});
    const Json signedIn = signIn();

    // All three are started before any is waited for, so the later two find the first still
    // running and have to join it.
    auto first = client().getAccessToken();
    auto second = client().getAccessToken();
    auto third = client().getAccessToken();
    const std::optional<QString> answers[] = {finish(std::move(first)), finish(std::move(second)),
                                              finish(std::move(third))};
    ASSERT_TRUE(answers[0].has_value());
    // The answer is the renewed token, not the expired one from the sign-in.
    EXPECT_NE(answers[0]->toStdString(), signedIn["access_token"].get<std::string>());
    EXPECT_EQ(answers[1], answers[0]);
    EXPECT_EQ(answers[2], answers[0]);
    EXPECT_EQ(standIn_.count("refresh"), 1);
    EXPECT_EQ(stored()["access_token"], answers[0]->toStdString());
}

TEST_F(MobileOAuthTest, FailedRefreshDropsOnlyTheAccessToken) {
    Json record = signIn();
    // Puts the expiry one second into the past, while the refresh token stays in the record.
    record["expire_timestamp"] = nowMs() - 1000;
    store(record);
    standIn_.revoke();

    EXPECT_EQ(finish(client().getAccessToken()), std::nullopt);
    EXPECT_EQ(standIn_.count("refresh"), 1);
    // The expected record is the old one less a single key, so the refresh token and the old
    // expiry must survive the failure.
    record.erase("access_token");
    EXPECT_EQ(stored(), record);
}

TEST_F(MobileOAuthTest, LoginRenewsAnExpiredTokenWithoutTheWindow) {
    Json record = signIn();
    record["expire_timestamp"] = nowMs() - 1000;
    // Both tokens are still there, so login can renew them with a single refresh.
    store(record);

    const TokenResult renewed = finish(client().login());
    ASSERT_TRUE(renewed.has_value());
    EXPECT_EQ(windows_->opened.size(), 1u) << "only the first sign-in opened a window";
    EXPECT_EQ(standIn_.count("refresh"), 1);
    EXPECT_NE(stored()["refresh_token"], record["refresh_token"]) << "rotated";
    EXPECT_GT(stored()["expire_timestamp"].get<qint64>(), nowMs());
}

TEST_F(MobileOAuthTest, ErrorReplyGivesItsFailureTextAndNothingIsWritten) {
    // Only the token request is made to fail; the authorize step before it still yields a code.
    standIn_.server().addFault(
        {{"method", "POST"},
         {"path", "/identity/common/oauth2/v2.0/token"},
         {"status", 401},
         {"body", {{"error", "invalid_client"}, {"error_description", "Unknown client."}}}});
    const TokenResult result = finish(client().login());
    ASSERT_FALSE(result.has_value());
    // An error reply counts as an invalid token record, and its error and description are joined
    // with a colon in the message.
    EXPECT_EQ(result.error(),
              Failure(ErrorType::invalidJson,
                      QStringLiteral("Token json is invalid: Exception: Error during token "
                                     "request: invalid_client: Unknown client.")));
    EXPECT_FALSE(hasStoredToken());
    EXPECT_EQ(store_->writes, 0);
}

TEST_F(MobileOAuthTest, DeclinedClosedOrForgedSignInIsAccessDenied) {
    // Three ways for the window to end without a usable code: the user declines, the window closes
    // on the sign-in page, or the redirect comes back with another state. The caller sees the same
    // failure for each.
    const struct {
        const char* name;
        Json switches;
        testing::HttpFollowingWebWindow::Behaviour behaviour;
    } cases[] = {
        {"declined", {{"mode", "decline"}}, {}},
        {"window closed", {{"mode", "automatic"}}, {.closeOnSignInPage = true}},
        {"forged state", {{"mode", "automatic"}}, {.forgeState = true}},
    };
    markInstalled();
    for (const auto& testCase : cases) {
        standIn_.setSwitches(testCase.switches);
        windows_->behaviour = testCase.behaviour;
        const TokenResult result = finish(client().login());
        ASSERT_FALSE(result.has_value()) << testCase.name;
        EXPECT_EQ(result.error(), Failure(ErrorType::accessDeniedOrAuthenticationCanceled, kDenied))
            << testCase.name;
        // The counters run on across the cases, so zero here also covers the cases before.
        EXPECT_EQ(store_->writes, 0) << testCase.name;
        // Shows that the state is checked before the code is used: a forged one never gets as far
        // as the exchange.
        EXPECT_EQ(standIn_.count("codeExchange"), 0) << testCase.name;
    }
}

TEST_F(MobileOAuthTest, SignOutClearsTokenAndCookiesSoTheSignInPageShowsAgain) {
    signIn();
    EXPECT_EQ(standIn_.count("signInPage"), 1);

    // Without signing out, the window's cookie signs the user in without the page.
    store_->entries.remove("Token");
    signIn();
    EXPECT_EQ(standIn_.count("signInPage"), 1);
    EXPECT_EQ(windows_->opened.size(), 2u);

    // Compared with a count taken now, because the first sign-in after installation clears cookies
    // too.
    const size_t clearedBefore = cookies_->clearedFolders.size();
    finish(client().logout());
    EXPECT_FALSE(hasStoredToken());
    ASSERT_EQ(cookies_->clearedFolders.size(), clearedBefore + 1);
    // The cookies have to be cleared in the folder the window used, or they would live on and sign
    // the user in again.
    EXPECT_EQ(cookies_->clearedFolders.back(), windows_->opened[0].userDataFolder);

    signIn();
    EXPECT_EQ(standIn_.count("signInPage"), 2);
}

TEST_F(MobileOAuthTest, FirstSignInAfterInstallDropsAnEarlierInstallationsValidToken) {
    // Valid for another hour, so only the unset freshInstall flag can make login pass it over.
    const Json earlier{{"access_token", "left-over"},
                       {"refresh_token", "left-over"},
                       {"expire_timestamp", nowMs() + 3'600'000}};
    store(earlier);
    const Json record = signIn();
    EXPECT_NE(record["access_token"], "left-over");
    EXPECT_EQ(windows_->opened.size(), 1u);
    EXPECT_EQ(cookies_->clearedFolders.size(), 1u);
    // The left-over refresh token must not be tried either.
    EXPECT_EQ(standIn_.count("refresh"), 0);

    // Later sign-ins reuse the valid cached token: no window, nothing written.
    const int writes = store_->writes;
    const TokenResult again = finish(client().login());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->accessToken->toStdString(), record["access_token"].get<std::string>());
    EXPECT_EQ(windows_->opened.size(), 1u);
    EXPECT_EQ(store_->writes, writes);
    EXPECT_EQ(cookies_->clearedFolders.size(), 1u);
}

TEST_F(MobileOAuthTest, LookupWithoutARefreshTokenAsksNobody) {
    const qint64 inAMinute = nowMs() + 60'000;
    // An empty answer and none are different things: a valid record with an empty access token
    // gives empty text, while a missing or expired token that cannot be renewed gives nullopt.
    const struct {
        const char* name;
        std::optional<Json> record;
        std::optional<QString> answer;
        Json afterwards;
    } cases[] = {
        {"nothing stored", std::nullopt, std::nullopt, Json::object()},
        {"empty access token still valid",
         Json{{"access_token", ""}, {"expire_timestamp", inAMinute}}, QString(),
         Json{{"access_token", ""}, {"expire_timestamp", inAMinute}}},
        {"expired, no refresh token",
         Json{{"access_token", "a"}, {"token_type", "Bearer"}, {"expire_timestamp", 1000}},
         std::nullopt,
         Json{{"token_type", "Bearer"},
              {"expires_in", 60},
              {"expire_timestamp", 1000},
              {"id_token", ""}}},
    };
    for (const auto& testCase : cases) {
        store_->entries.clear();
        if (testCase.record) {
            store(*testCase.record);
        }
        EXPECT_EQ(finish(client().getAccessToken()), testCase.answer) << testCase.name;
        EXPECT_EQ(stored(), testCase.afterwards) << testCase.name;
    }
    EXPECT_EQ(standIn_.count("refresh"), 0);
    EXPECT_TRUE(windows_->opened.empty());
}

TEST_F(MobileOAuthTest, FailedSharedLookupReachesEveryWaiterAndDoesNotStaySet) {
    // Expired and without a refresh token, so the lookup has to write the record back, and that
    // write is what fails.
    store(Json{{"access_token", "a"}, {"expire_timestamp", 1000}});
    store_->failWrites = true;
    auto first = client().getAccessToken();
    auto second = client().getAccessToken();
    // The second caller joined the first one's lookup and must get its exception too, instead of
    // waiting on.
    EXPECT_THROW(finish(std::move(first)), std::runtime_error);
    EXPECT_THROW(finish(std::move(second)), std::runtime_error);

    store_->failWrites = false;
    // If the failed lookup were still held as the running one, this call would throw again instead
    // of starting afresh.
    EXPECT_EQ(finish(client().getAccessToken()), std::nullopt);
}

}  // namespace
}  // namespace tarnwell::oauth
