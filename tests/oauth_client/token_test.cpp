/*
 * Pins how a token is built, written back and judged. Replies and cached records go through
 * Token::fromMap, which works out the expiry and throws for error replies or fields of the wrong
 * type; the token is then asked for its JSON form, its validity and its printable text. The
 * current time is passed in as kNow, so no case depends on the clock.
 */
#include <gtest/gtest.h>

#include "json_keys.h"
#include "oauth_client/token.h"
#include "oauth_client/token_error_reply.h"

namespace tarnwell::oauth {
namespace {

// The 123 milliseconds would expose a calculation that rounds the issue or expiry time to whole
// seconds.
const QDateTime kNow = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123, Qt::UTC);

using testing::keysOf;

TEST(TokenTest, ExpiryFollowsExpiresInTextOrTheDefault) {
    const struct {
        const char* name;
        Json map;
        qint64 expiresIn;
    } cases[] = {
        {"integer", {{"access_token", "a"}, {"expires_in", 3600}}, 3600},
        {"text", {{"access_token", "a"}, {"expires_in", "3600"}}, 3600},
        {"missing", {{"access_token", "a"}}, 60},
        {"text that is no integer", {{"access_token", "a"}, {"expires_in", "soon"}}, 60},
        {"fraction", {{"access_token", "a"}, {"expires_in", 3600.5}}, 60},
        {"null", {{"access_token", "a"}, {"expires_in", nullptr}}, 60},
    };
    for (const auto& testCase : cases) {
        const Token token = Token::fromMap(testCase.map, kNow);
        EXPECT_EQ(token.expiresIn, testCase.expiresIn) << testCase.name;
        EXPECT_EQ(token.issueTime, kNow) << testCase.name;
        // The expiry lies five seconds before the lifetime ends: 3600 gives kNow + 3595 s, and the
        // default of 60 gives kNow + 55 s.
        EXPECT_EQ(token.expireTime, kNow.addSecs(testCase.expiresIn - 5)) << testCase.name;
    }
}

TEST(TokenTest, CachedRecordKeepsItsExpiryAndKeyOrder) {
    const Json cached = Json::parse(
        R"({"access_token":"a","token_type":"Bearer","refresh_token":"r","expires_in":3600,)"
        R"("expire_timestamp":1690000000999,"id_token":"i"})");
    // The stored expiry wins over expires_in: a fresh calculation would give kNow + 3595 s, while
    // 1690000000999 lies before kNow and is still kept to the millisecond. The issue time has no
    // key in the record, so it becomes kNow.
    const Token token = Token::fromMap(cached, kNow);
    EXPECT_EQ(token.expireTime, QDateTime::fromMSecsSinceEpoch(1690000000999, Qt::UTC));
    EXPECT_EQ(token.issueTime, kNow);
    EXPECT_EQ(token.toJsonMap(), cached);

    // Fields without a value are left out; a reply without id_token gives the empty text.
    const Token fresh = Token::fromMap(Json{{"expires_in", 10}, {"access_token", "a"}}, kNow);
    // The input names expires_in first, so this order comes from toJsonMap and not from the reply.
    EXPECT_EQ(
        keysOf(fresh.toJsonMap()),
        (std::vector<std::string>{"access_token", "expires_in", "expire_timestamp", "id_token"}));
    EXPECT_EQ(fresh.toJsonMap()["id_token"], "");
    EXPECT_EQ(fresh.toJsonMap()["expire_timestamp"], kNow.toMSecsSinceEpoch() + 5000);
    // A token made without fromMap has no id_token at all, so even the empty text is left out.
    EXPECT_EQ(Token{}.toJsonMap(), Json::object());
    EXPECT_TRUE(Token{}.isEmpty());
}

TEST(TokenTest, ErrorReplyThrowsWithTheErrorAndItsDescription) {
    const struct {
        Json map;
        const char* text;
    } cases[] = {
        {{{"error", "invalid_grant"}, {"error_description", "The code was used."}},
         "Exception: Error during token request: invalid_grant: The code was used."},
        {{{"error", "invalid_client"}},
         "Exception: Error during token request: invalid_client: null"},
    };
    for (const auto& testCase : cases) {
        try {
            Token::fromMap(testCase.map, kNow);
            ADD_FAILURE() << "no error for " << testCase.map;
        } catch (const TokenErrorReply& error) {
            EXPECT_EQ(error.toString(), QString::fromUtf8(testCase.text));
        }
    }
    // A null error is no error.
    EXPECT_NO_THROW(Token::fromMap(Json{{"error", nullptr}, {"access_token", "a"}}, kNow));
}

TEST(TokenTest, FieldsOfTheWrongTypeAreRefused) {
    // expire_timestamp must be a number although expires_in may be text, and a map that is no JSON
    // object is refused too.
    for (const Json& map : {Json{{"access_token", 5}}, Json{{"refresh_token", true}},
                            Json{{"token_type", Json::array()}}, Json{{"id_token", 1}},
                            Json{{"expire_timestamp", "1690000000999"}}, Json::array()}) {
        EXPECT_THROW(Token::fromMap(map, kNow), std::invalid_argument) << map;
    }
}

TEST(TokenTest, ValidityNeedsAnAccessTokenAndAFutureExpiry) {
    const struct {
        const char* name;
        std::optional<QString> accessToken;
        std::optional<QDateTime> expireTime;
        bool valid;
    } cases[] = {
        {"future expiry", QStringLiteral("a"), kNow.addSecs(1), true},
        {"empty text counts", QString(), kNow.addSecs(1), true},
        {"expiring now", QStringLiteral("a"), kNow, false},
        {"expired", QStringLiteral("a"), kNow.addSecs(-1), false},
        {"no expiry", QStringLiteral("a"), std::nullopt, false},
        {"no access token", std::nullopt, kNow.addSecs(1), false},
    };
    for (const auto& testCase : cases) {
        // The fields are set directly, so the five seconds fromMap takes off play no part: an
        // expiry of exactly kNow is already invalid, one second later is valid.
        Token token;
        token.accessToken = testCase.accessToken;
        token.expireTime = testCase.expireTime;
        EXPECT_EQ(token.hasValidAccessToken(kNow), testCase.valid) << testCase.name;
    }
}

TEST(TokenTest, TextFormHidesTheTokens) {
    // The three token values share the word "secret", so one search covers them; the type must
    // still appear, so a blank text would not pass.
    const Token token = Token::fromMap(Json{{"access_token", "secret-a"},
                                            {"refresh_token", "secret-r"},
                                            {"id_token", "secret-i"},
                                            {"token_type", "Bearer"}},
                                       kNow);
    const QString text = token.toString();
    EXPECT_FALSE(text.contains(QStringLiteral("secret"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"token_type\":\"Bearer\""))) << text.toStdString();
}

}  // namespace
}  // namespace tarnwell::oauth
