/*
 * Sends token requests to a local server process and checks how failures come back: as a
 * TokenResult holding an invalidJson error, not as an exception. Each test starts its own
 * IdentityStandIn, builds a RequestToken from its configuration and adds faults that change how
 * the server answers the token path. Because faults and recorded requests belong to that server,
 * nothing carries over between tests.
 */
#include <gtest/gtest.h>

#include "identity_stand_in.h"
#include "oauth_client/request_token.h"
#include "task_outcome.h"

namespace tarnwell::oauth {
namespace {

using tarnwell::testing::finish;
using Json = nlohmann::ordered_json;

// Has to equal the path of the token address that IdentityStandIn::config builds, since the faults
// below are registered under it.
const char* kTokenPath = "/identity/common/oauth2/v2.0/token";

TEST(RequestTokenTest, EveryFailureIsAnInvalidJsonRequestFailureWithoutTheReplysTokens) {
    testing::IdentityStandIn standIn;
    RequestToken requestToken(standIn.config());
    // The faulty replies contain "secret-a" and the whole message is compared, so a message that
    // quoted the reply would fail. Each braced fault becomes a JSON object, because all its
    // elements are pairs that begin with a text.
    const struct {
        const char* name;
        Json fault;  // null: the stand-in's own answer
        const char* message;
    } cases[] = {
        {"error reply", nullptr,
         "Token json is invalid: Exception: Error during token request: invalid_grant: The code "
         "is unknown or was used already."},
        {"not JSON",
         {{"path", kTokenPath}, {"status", 200}, {"body", R"({"access_token":"secret-a",)"}},
         "Token json is invalid: the reply is not JSON"},
        {"not an object",
         {{"path", kTokenPath}, {"body", R"(["secret-a"])"}},
         "Token json is invalid"},
        {"field of the wrong type",
         {{"path", kTokenPath}, {"body", R"({"access_token":"secret-a","refresh_token":7})"}},
         "Token json is invalid: \"refresh_token\" must be a text"},
    };
    for (const auto& testCase : cases) {
        // The first case adds no fault: its code was never issued, so the server refuses it by
        // itself and the message carries that refusal.
        if (!testCase.fault.is_null()) {
            Json fault = testCase.fault;
            // Limits the fault to one answer; otherwise it would still be in force when the next
            // case sends its request.
            fault["times"] = 1;
            standIn.server().addFault(fault);
        }
        const TokenResult result =
            finish(requestToken.requestToken(QStringLiteral("no-such-code"), QStringLiteral("v")));
        ASSERT_FALSE(result.has_value()) << testCase.name;
        EXPECT_EQ(result.error().errorType(), ErrorType::invalidJson) << testCase.name;
        EXPECT_EQ(result.error().message(), QString::fromUtf8(testCase.message)) << testCase.name;
    }
}

TEST(RequestTokenTest, TransportFailureGivesTheErrorsText) {
    testing::IdentityStandIn standIn;
    RequestToken requestToken(standIn.config());
    // The fault covers one request only. The second half of the test fails for another reason,
    // namely that the server has stopped.
    standIn.server().addFault({{"path", kTokenPath}, {"drop", true}, {"times", 1}});
    const TokenResult dropped = finish(requestToken.requestRefreshToken(QStringLiteral("r")));
    ASSERT_FALSE(dropped.has_value());
    EXPECT_TRUE(dropped.error().message().startsWith(QStringLiteral("Token json is invalid: ")));
    // Some text must follow the prefix, but its wording comes from the transport and is not
    // pinned.
    EXPECT_GT(dropped.error().message().size(), QStringLiteral("Token json is invalid: ").size());

    // The request below still uses the address taken from the running server, where nothing
    // answers any more.
    standIn.server().stop();
    const TokenResult refused = finish(requestToken.requestRefreshToken(QStringLiteral("r")));
    ASSERT_FALSE(refused.has_value());
    EXPECT_EQ(refused.error().errorType(), ErrorType::invalidJson);
    EXPECT_TRUE(refused.error().message().startsWith(QStringLiteral("Token json is invalid: ")));
}

// Sign-in and every renewal wait for the token endpoint; a stalled one ends them as a failed
// connection would, once the request's limit is over.
TEST(RequestTokenTest, AStalledTokenEndpointFailsOnceTheLimitIsOver) {
    testing::IdentityStandIn standIn;
    Config config = standIn.config();
    // Set on a copy of the configuration before RequestToken is built from it.
    config.tokenRequestTimeout = std::chrono::milliseconds(500);
    RequestToken requestToken(config);
    // With no "times" the fault stays for both cases. The 60000 ms stall far exceeds the 500 ms
    // limit, so an answer cannot arrive first.
    standIn.server().addFault({{"path", kTokenPath}, {"delayMs", 60000}});
    // Each request is wrapped in a function so that it starts only when the loop reaches it. Tasks
    // stored here directly would both start at once, and the second limit would run out during the
    // first wait.
    const struct {
        const char* name;
        std::function<QCoro::Task<TokenResult>()> send;
    } cases[] = {
        {"code exchange",
         [&] {
             return requestToken.requestToken(QStringLiteral("code"), QStringLiteral("v"));
         }},
        {"renewal",
         [&] {
             return requestToken.requestRefreshToken(QStringLiteral("r"));
         }},
    };
    for (const auto& testCase : cases) {
        // Well short of the stall: a request no limit ended fails the test.
        const TokenResult result = finish(testCase.send(), 30000);
        ASSERT_FALSE(result.has_value()) << testCase.name;
        EXPECT_EQ(result.error().errorType(), ErrorType::invalidJson) << testCase.name;
        // The limit appears in the message in milliseconds, so this text changes with the timeout
        // set above.
        EXPECT_EQ(result.error().message(),
                  QStringLiteral("Token json is invalid: No answer came within 500 ms"))
            << testCase.name;
    }
}

// An authorization code is good for one exchange, and a renewal may replace the refresh token:
// a request whose answer was lost is not sent again unasked.
TEST(RequestTokenTest, ARequestWhoseConnectionClosesBeforeTheAnswerFailsAndIsSentOnce) {
    testing::IdentityStandIn standIn;
    RequestToken requestToken(standIn.config());
    // Only the first request is hit. A repeated one would get past the fault and show up in the
    // count below.
    standIn.server().addFault({{"path", kTokenPath}, {"dropBeforeAnswer", true}, {"times", 1}});
    // Empties the record just before sending, so that the count covers this request alone.
    standIn.server().clearRequests();
    const TokenResult dropped = finish(requestToken.requestRefreshToken(QStringLiteral("r")));
    ASSERT_FALSE(dropped.has_value());
    EXPECT_EQ(dropped.error().errorType(), ErrorType::invalidJson);
    EXPECT_TRUE(dropped.error().message().startsWith(QStringLiteral("Token json is invalid: ")))
        << dropped.error().message().toStdString();
    EXPECT_EQ(standIn.server().requests().size(), 1u);
}

// Qt ends a reply for a scheme it cannot speak while still delivering it; the reply outlives that.
TEST(RequestTokenTest, ATokenAddressThatIsNotHttpFailsWithoutSendingAnything) {
    testing::IdentityStandIn standIn;
    // The first address has a scheme other than http; the second has none at all, so QUrl reads it
    // as a relative path. Both must come back as an error result and not as an exception or an
    // endless wait.
    for (const char* address : {"ftp://127.0.0.1/token", "127.0.0.1/token"}) {
        Config config = standIn.config();
        config.tokenUrl = QString::fromLatin1(address);
        RequestToken requestToken(config);
        const TokenResult result = finish(requestToken.requestRefreshToken(QStringLiteral("r")));
        ASSERT_FALSE(result.has_value()) << address;
        EXPECT_EQ(result.error().errorType(), ErrorType::invalidJson) << address;
    }
}

}  // namespace
}  // namespace tarnwell::oauth
