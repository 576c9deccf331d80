/*
 * Drives the dev server's sign-in endpoints over HTTP the way an OAuth client with PKCE would: an
 * authorize request, the sign-in page's continue link, a code exchange and then token renewals.
 * The field builders give sound requests, and a refusal test spoils one field of them at a time.
 * Codes come out of the redirect's Location header and go into the token endpoint, so a test must
 * sign in before it can exchange. Server behaviour is switched, counted and revoked through the
 * admin routes, which act on the same running server.
 */
#include <QByteArray>
#include <map>
#include <string>

#include "running_dev_server_test.h"

namespace tarnwell::devserver {
namespace {

const std::string kAuthorize = "/identity/common/oauth2/v2.0/authorize";
const std::string kToken = "/identity/common/oauth2/v2.0/token";
// The example pair of RFC 7636.
const std::string kVerifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
// Under S256 the challenge is the unpadded base64url SHA-256 of the verifier, so these two
// constants can only change together.
const std::string kChallenge = "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM";
const std::string kScope = "api://client-1/access_as_user offline_access";

using Fields = std::map<std::string, std::string>;

// A request the server accepts as it stands. Tests copy it and alter one field, so a refusal can
// be put down to that field.
Fields authorizeFields() {
    return {{"client_id", "client-1"},
            {"response_type", "code"},
            {"redirect_uri", "http://localhost"},
            {"scope", kScope},
            {"state", "state-1"},
            {"code_challenge", kChallenge},
            {"code_challenge_method", "S256"}};
}

// Joins the fields in the map's name order, so {a: 1, b: 2} gives "a=1&b=2". Only the values are
// percent-encoded, which the scope needs for its slashes and its space; the names must be plain
// already.
std::string encoded(const Fields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        text += (text.empty() ? "" : "&") + name + "=" + httplib::detail::encode_query_param(value);
    }
    return text;
}

// The query parameters of a Location header.
Fields queryOf(const std::string& location) {
    httplib::Params params;
    const auto mark = location.find('?');
    // A location without a query leaves the map empty, so a lookup of "code" then gives an empty
    // string.
    if (mark != std::string::npos) {
        httplib::detail::parse_query_text(location.substr(mark + 1), params);
    }
    return Fields(params.begin(), params.end());
}

// Reads the middle one of the three dot-separated parts and leaves the signature unchecked. For
// "h.p.s" the dots are at 1 and 3, so substr(2, 1) takes "p".
Json claimsOf(const std::string& jwt) {
    const auto first = jwt.find('.');
    const auto second = jwt.find('.', first + 1);
    // JWT parts use the URL alphabet of base64 and carry no padding, which Qt's decoder accepts;
    // the standard alphabet would misread "-" and "_".
    const QByteArray payload =
        QByteArray::fromBase64(QByteArray::fromStdString(jwt.substr(first + 1, second - first - 1)),
                               QByteArray::Base64UrlEncoding);
    return Json::parse(payload.toStdString());
}

class IdentityRoutesTest : public RunningDevServerTest {
protected:
    // The cookie is sent as the whole Cookie header, so it must be a bare name=value pair without
    // the attributes of a Set-Cookie header.
    httplib::Result authorize(const Fields& fields, const std::string& cookie = {}) {
        httplib::Headers headers;
        if (!cookie.empty()) {
            headers.emplace("Cookie", cookie);
        }
        return client().Get(kAuthorize + "?" + encoded(fields), headers);
    }

    httplib::Result continueSignIn(const Fields& fields) {
        return client().Get(kAuthorize + "/continue?" + encoded(fields));
    }

    // Signs in through the page's way on and gives the code.
    std::string code(const Fields& fields = authorizeFields()) {
        // gtest's ASSERT macros need a void function, so a failure here is only recorded and the
        // caller goes on with an empty code.
        auto answer = continueSignIn(fields);
        EXPECT_TRUE(answer && answer->status == 302);
        return answer ? queryOf(answer->get_header_value("Location"))["code"] : std::string();
    }

    // The authorize request and the sign-in page's way on, asked the same.
    std::vector<httplib::Result> bothSteps(const Fields& fields) {
        std::vector<httplib::Result> answers;
        answers.push_back(authorize(fields));
        answers.push_back(continueSignIn(fields));
        return answers;
    }

    httplib::Result token(const Fields& fields) {
        return client().Post(kToken, encoded(fields), "application/x-www-form-urlencoded");
    }

    // Matches authorizeFields(): the client and redirect address are the same, and the verifier
    // hashes to the challenge sent there. A change in one has to be made in the other.
    Fields exchange(const std::string& code) {
        return {{"client_id", "client-1"},
                {"grant_type", "authorization_code"},
                {"scope", kScope},
                {"code", code},
                {"redirect_uri", "http://localhost"},
                {"code_verifier", kVerifier}};
    }

    Fields renewal(const std::string& refreshToken) {
        return {{"client_id", "client-1"},
                {"scope", kScope},
                {"redirect_uri", "http://localhost"},
                {"grant_type", "refresh_token"},
                {"refresh_token", refreshToken}};
    }

    // A failed request is recorded but does not stop the test; with no answer at all the caller
    // gets a null value.
    Json tokenReply(const Fields& fields) {
        auto answer = token(fields);
        EXPECT_TRUE(answer && answer->status == 200) << (answer ? answer->body : "no answer");
        return answer ? Json::parse(answer->body) : Json();
    }

    void setSwitches(const Json& switches) {
        auto answer = client().Post("/admin/identity", switches.dump(), "application/json");
        // Ends only this helper when it fails. The calling test runs on, with the switches as they
        // were.
        ASSERT_TRUE(answer && answer->status == 200) << (answer ? answer->body : "no answer");
    }

    Json counts() { return Json::parse(client().Get("/admin/identity")->body)["counts"]; }
};

// Each case is tried on both steps, since the continue link can be called without the page and has
// to check the request itself. The missing Location matters as much as the 400: an error sent by
// redirect would go to an address that was just refused.
TEST_F(IdentityRoutesTest, AuthorizeRefusesUnsoundRequestsWithoutRedirecting) {
    const struct {
        const char* field;
        const char* value;  // null: left out
    } cases[] = {
        {"client_id", nullptr},
        {"response_type", "token"},
        {"redirect_uri", "http://127.0.0.1"},
        {"redirect_uri", "https://localhost"},
        {"redirect_uri", "http://localhost.example.org/"},
        {"scope", nullptr},
        {"code_challenge", nullptr},
        {"code_challenge_method", "plain"},
    };
    for (const auto& testCase : cases) {
        Fields fields = authorizeFields();
        // Null takes the field out of the request altogether, which is not the same as sending it
        // empty.
        if (testCase.value == nullptr) {
            fields.erase(testCase.field);
        } else {
            fields[testCase.field] = testCase.value;
        }
        for (const auto& answer : bothSteps(fields)) {
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->status, 400) << testCase.field;
            EXPECT_FALSE(answer->has_header("Location")) << testCase.field;
        }
    }
}

TEST_F(IdentityRoutesTest, SignInPageFirstThenTheSessionSkipsIt) {
    auto page = authorize(authorizeFields());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("http-equiv=\"refresh\""), std::string::npos);
    EXPECT_NE(page->body.find("Ada Pennick"), std::string::npos);

    // Follows the page's link by hand with the fields of the first request, because the test
    // client does not act on the HTML refresh.
    auto signedIn = continueSignIn(authorizeFields());
    ASSERT_TRUE(signedIn);
    ASSERT_EQ(signedIn->status, 302);
    const std::string location = signedIn->get_header_value("Location");
    EXPECT_TRUE(location.starts_with("http://localhost?code=")) << location;
    EXPECT_EQ(queryOf(location)["state"], "state-1");
    const std::string cookie = signedIn->get_header_value("Set-Cookie");
    ASSERT_TRUE(cookie.starts_with("tarnwell_identity_session=")) << cookie;

    // Set-Cookie carries attributes after the first semicolon, and only the pair before it is sent
    // back. Without a semicolon find gives npos and the whole text is kept.
    auto again = authorize(authorizeFields(), cookie.substr(0, cookie.find(';')));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 302);
    EXPECT_FALSE(queryOf(again->get_header_value("Location"))["code"].empty());
    // The two authorize calls count as 2, but only the first showed the page. The continue call
    // adds to neither, and no code was exchanged.
    EXPECT_EQ(counts(),
              (Json{{"authorize", 2}, {"signInPage", 1}, {"codeExchange", 0}, {"refresh", 0}}));

    ASSERT_TRUE(client().Post("/admin/identity/revoke"));
    // The cookie is the one that skipped the page above, so only the revocation can have brought
    // the page back.
    auto revoked = authorize(authorizeFields(), cookie.substr(0, cookie.find(';')));
    EXPECT_EQ(revoked->status, 200) << "a revoked session signs in again";
}

TEST_F(IdentityRoutesTest, DeclineModeRedirectsWithAccessDeniedAndNoCode) {
    // Has to come before the requests, because the mode is read from the server's state and not
    // from the request.
    setSwitches({{"mode", "decline"}});
    for (const auto& answer : bothSteps(authorizeFields())) {
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->status, 302);
        Fields query = queryOf(answer->get_header_value("Location"));
        EXPECT_EQ(query["error"], "access_denied");
        EXPECT_EQ(query["state"], "state-1");
        EXPECT_FALSE(query.contains("code"));
    }
}

TEST_F(IdentityRoutesTest, CodeExchangeGivesJwtShapedTokensOnce) {
    const std::string oneCode = code();
    const Json reply = tokenReply(exchange(oneCode));
    std::vector<std::string> keys;
    for (const auto& [key, value] : reply.items()) {
        keys.push_back(key);
    }
    // Compares the order of the keys as well as their names. This works because Json keeps keys in
    // the order they arrived; a sorting type would put "access_token" first.
    EXPECT_EQ(keys, (std::vector<std::string>{"token_type", "scope", "expires_in", "access_token",
                                              "refresh_token", "id_token"}));
    EXPECT_EQ(reply["expires_in"], 3600);
    const Json claims = claimsOf(reply["access_token"].get<std::string>());
    EXPECT_EQ(claims["oid"], "3c9e1b7a-5f24-4d8c-a06e-8b2f4d7c1e93");
    EXPECT_EQ(claims["name"], "Ada Pennick");
    EXPECT_EQ(claims["scp"], "access_as_user");

    // Sends the identical exchange again, so nothing but the earlier use of the code can explain
    // the refusal.
    auto reused = token(exchange(oneCode));
    ASSERT_TRUE(reused);
    EXPECT_EQ(reused->status, 400);
    EXPECT_EQ(Json::parse(reused->body)["error"], "invalid_grant");
}

TEST_F(IdentityRoutesTest, ExchangeRefusesWhatDoesNotMatchTheAuthorizeRequest) {
    const struct {
        const char* field;
        const char* value;
    } cases[] = {
        {"code_verifier", "another-verifier-another-verifier-another-verifier"},
        {"redirect_uri", "http://localhost:8080"},
        {"client_id", "client-2"},
    };
    for (const auto& testCase : cases) {
        // Every case needs a fresh sign-in, as a code is spent even by an exchange that fails.
        const std::string oneCode = code();
        Fields fields = exchange(oneCode);
        fields[testCase.field] = testCase.value;
        auto refused = token(fields);
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << testCase.field;
        EXPECT_EQ(Json::parse(refused->body)["error"], "invalid_grant") << testCase.field;
        // The failed attempt spent the code.
        EXPECT_EQ(token(exchange(oneCode))->status, 400) << testCase.field;
    }
}

// Follows a chain of three refresh tokens, where each renewal gives a new token and ends the one
// it used.
TEST_F(IdentityRoutesTest, RefreshTokensRotateAndCanBeRevoked) {
    const std::string first = tokenReply(exchange(code()))["refresh_token"];
    const std::string second = tokenReply(renewal(first))["refresh_token"];
    EXPECT_NE(first, second);
    EXPECT_EQ(token(renewal(first))->status, 400) << "a used refresh token is spent";
    const std::string third = tokenReply(renewal(second))["refresh_token"];

    ASSERT_TRUE(client().Post("/admin/identity/revoke"));
    auto revoked = token(renewal(third));
    EXPECT_EQ(revoked->status, 400);
    EXPECT_EQ(Json::parse(revoked->body)["error"], "invalid_grant");
    // Refused renewals count too: first, first again, second, and third after the revocation make
    // 4.
    EXPECT_EQ(counts()["refresh"], 4);
    EXPECT_EQ(counts()["codeExchange"], 1);
}

TEST_F(IdentityRoutesTest, ExpirySwitchSetsTheFormOfExpiresIn) {
    const struct {
        Json switches;
        Json expected;  // null: no "expires_in"
    } cases[] = {
        {{{"expiresInForm", "number"}, {"expiresIn", 5}}, 5},
        {{{"expiresInForm", "text"}, {"expiresIn", 3600}}, "3600"},
        {{{"expiresInForm", "absent"}}, nullptr},
    };
    for (const auto& testCase : cases) {
        setSwitches(testCase.switches);
        const Json reply = tokenReply(exchange(code()));
        // value() falls back to null when the key is missing, which is what the "absent" case
        // expects. The comparison also tells the number 3600 from the text "3600".
        EXPECT_EQ(reply.value("expires_in", Json()), testCase.expected) << testCase.switches;
    }
}

TEST_F(IdentityRoutesTest, AdminRefusesUnknownSwitchesAndResetsToDefaults) {
    // One body each for an unknown key, an unknown value, a number sent as text, JSON that is no
    // object, and text that is no JSON.
    for (const char* body : {R"({"mood":"decline"})", R"({"mode":"sometimes"})",
                             R"({"expiresIn":"3600"})", R"([1])", "not json"}) {
        auto answer = client().Post("/admin/identity", body, "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 400) << body;
    }
    // Moves two switches off their defaults first, so that the comparison after the DELETE shows a
    // real reset.
    setSwitches({{"mode", "decline"}, {"expiresIn", 10}});
    ASSERT_EQ(client().Delete("/admin/identity")->status, 204);
    EXPECT_EQ(Json::parse(client().Get("/admin/identity")->body)["switches"],
              (Json{{"mode", "automatic"}, {"expiresIn", 3600}, {"expiresInForm", "number"}}));
}

TEST_F(IdentityRoutesTest, TokenEndpointRefusesOtherGrantTypes) {
    // The grant type is what the error names, although the request also lacks a scope and the
    // other token fields.
    auto answer = token({{"grant_type", "password"}, {"client_id", "client-1"}});
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 400);
    EXPECT_EQ(Json::parse(answer->body)["error"], "unsupported_grant_type");
}

}  // namespace
}  // namespace tarnwell::devserver
