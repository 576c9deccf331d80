/*
 * Pins the exact form of what the client sends and accepts: form encoding, the authorize address,
 * the two token request bodies with their headers, the PKCE pair and the recognition of the
 * redirect address. The checks work on values alone, with no server or window. Addresses and
 * bodies are compared as whole strings, so a change of order or escaping fails as surely as a
 * wrong value.
 */
#include <gtest/gtest.h>

#include "oauth_client/authorization_request.h"
#include "oauth_client/form_encoding.h"
#include "oauth_client/pkce_pair.h"
#include "oauth_client/redirect_address.h"
#include "oauth_client/token_refresh_request_details.h"
#include "oauth_client/token_request_details.h"

namespace tarnwell::oauth {
namespace {

// The scope holds a colon, slashes and a blank, so the address and both bodies built from it also
// show the encoding at work.
Config loginConfig() {
    Config config;
    config.authorizationUrl = QStringLiteral("https://login.example/common/oauth2/v2.0/authorize");
    config.tokenUrl = QStringLiteral("https://login.example/common/oauth2/v2.0/token");
    config.clientId = QStringLiteral("c1");
    config.redirectUri = QStringLiteral("http://localhost");
    config.scope = QStringLiteral("api://c1/access_as_user offline_access");
    return config;
}

TEST(FormEncodingTest, KeepsUnreservedWritesBlanksAsPlusAndEscapesUtf8Bytes) {
    // A blank becomes "+", so a real plus sign has to become "%2B" or the two could not be told
    // apart. The last text but one is U+00E9 and U+20AC: two and three UTF-8 bytes, hence two and
    // three escapes.
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"aZ09-._~", "aZ09-._~"},
        {"a b", "a+b"},
        {"api://c1/x", "api%3A%2F%2Fc1%2Fx"},
        {"+&=%", "%2B%26%3D%25"},
        {"\xc3\xa9\xe2\x82\xac", "%C3%A9%E2%82%AC"},
        {"", ""},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(FormEncoding::encodeComponent(QString::fromUtf8(testCase.text)),
                  QString::fromLatin1(testCase.encoded))
            << testCase.text;
    }
}

TEST(AuthorizationRequestTest, AddressCarriesTheFourParametersInOrderThenTheAttempts) {
    const AuthorizationRequest request(loginConfig());
    // The parameter given for the attempt goes after the fixed ones and is encoded like them: "s
    // 1" arrives as "s+1".
    EXPECT_EQ(request.addressWith({{QStringLiteral("state"), QStringLiteral("s 1")}}),
              QStringLiteral("https://login.example/common/oauth2/v2.0/authorize?client_id=c1"
                             "&response_type=code&redirect_uri=http%3A%2F%2Flocalhost"
                             "&scope=api%3A%2F%2Fc1%2Faccess_as_user+offline_access&state=s+1"));
}

TEST(TokenRequestDetailsTest, BodiesKeepTheirFieldOrderAndBothHeaders) {
    const Config config = loginConfig();
    // The code and the verifier need no escaping, so each shows up unchanged in the expected body.
    const TokenRequestDetails exchange(config, QStringLiteral("the-code"), QStringLiteral("v"));
    EXPECT_EQ(exchange.url, config.tokenUrl);
    EXPECT_EQ(FormEncoding::join(exchange.body),
              QStringLiteral("client_id=c1&grant_type=authorization_code"
                             "&scope=api%3A%2F%2Fc1%2Faccess_as_user+offline_access&code=the-code"
                             "&redirect_uri=http%3A%2F%2Flocalhost&code_verifier=v"));
    // The order differs from the exchange: here grant_type follows redirect_uri instead of coming
    // second.
    const TokenRefreshRequestDetails renewal(config, QStringLiteral("r"));
    EXPECT_EQ(FormEncoding::join(renewal.body),
              QStringLiteral("client_id=c1&scope=api%3A%2F%2Fc1%2Faccess_as_user+offline_access"
                             "&redirect_uri=http%3A%2F%2Flocalhost&grant_type=refresh_token"
                             "&refresh_token=r"));
    // The casts give both requests their common base type, so a single loop can check that they
    // carry the same headers in the same order.
    for (const TokenEndpointRequest* request :
         {static_cast<const TokenEndpointRequest*>(&exchange),
          static_cast<const TokenEndpointRequest*>(&renewal)}) {
        EXPECT_EQ(request->headers, (std::vector<std::pair<QByteArray, QByteArray>>{
                                        {"Accept", "application/json"},
                                        {"Content-Type", "application/x-www-form-urlencoded"}}));
    }
}

// A fixed pair checks the calculation itself; the generated pairs then check length, freshness and
// that verifier and challenge fit together.
TEST(PkcePairTest, ChallengeIsTheS256OfTheVerifier) {
    // The example of RFC 7636, appendix B.
    EXPECT_EQ(PkcePair::challengeFor(QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
    const PkcePair first = PkcePair::generate();
    const PkcePair second = PkcePair::generate();
    // 43 characters is the shortest verifier that RFC 7636 allows.
    EXPECT_EQ(first.verifier.size(), 43);
    EXPECT_NE(first.verifier, second.verifier);
    EXPECT_EQ(first.challenge, PkcePair::challengeFor(first.verifier));
}

TEST(RedirectAddressTest, RecognisedBySchemeHostAndPort) {
    const RedirectAddress redirect(QStringLiteral("http://localhost"));
    const struct {
        const char* address;
        bool matches;
    } cases[] = {
        {"http://localhost?code=1", true},
        {"http://LOCALHOST/some/path?code=1", true},
        {"http://localhost:80/?code=1", true},
        {"http://localhost:8080/?code=1", false},
        {"https://localhost/?code=1", false},
        {"http://127.0.0.1/?code=1", false},
        {"http://localhost.example.org/?code=1", false},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(redirect.matches(QUrl(QString::fromLatin1(testCase.address))), testCase.matches)
            << testCase.address;
    }
}

}  // namespace
}  // namespace tarnwell::oauth
