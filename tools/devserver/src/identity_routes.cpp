/*
 * Plays an OAuth 2.0 authorization-code sign-in with PKCE. Authorize checks the query, then
 * redirects back with a code or shows a page leading to the continue step, which opens a session
 * and issues the code. The token endpoint swaps that code, or a refresh token, for tokens built
 * from the stored grant. The handlers share one IdentityState with the sessions, codes, refresh
 * tokens, switches and counts, while the sample user is read from the data store once, at
 * registration. Switches set through the admin routes apply to the requests that follow.
 */
#include "identity_routes.h"

#include <httplib.h>

#include <chrono>
#include <memory>

#include "ascii_text.h"
#include "data_store.h"
#include "identity_state.h"
#include "identity_tokens.h"
#include "json_response.h"
#include "router.h"

namespace tarnwell::devserver {

namespace {

// Prefix of the sign-in and token routes and also the cookie's Path, so the browser returns the
// session to authorize but does not send it to the admin routes.
const std::string kBase = "/identity/common/oauth2/v2.0";
const std::string kSessionCookie = "tarnwell_identity_session";
// 86400 seconds, the cookie's life in the browser. The server keeps no expiry of its own and
// forgets a session only on revoke or reset.
constexpr int kSessionSeconds = 24 * 60 * 60;

// The person who signs in: the sample organisation's first user.
struct SignedInUser {
    std::string oid;
    std::string name;
    std::string email;
    std::string tenantId;
};

// Starts from fixed values and replaces those the organisation record supplies, so a missing
// record, an empty user list or a user without an email still gives a complete user.
SignedInUser signedInUser(const DataStore& data) {
    SignedInUser user{"00000000-0000-0000-0000-000000000001", "Sample User",
                      "sample.user@example.org", "00000000-0000-0000-0000-000000000000"};
    const Json* organisation = data.find("organisation");
    if (organisation == nullptr) {
        return user;
    }
    const Json users = organisation->value("users", Json::array());
    if (!users.empty()) {
        user.oid = users[0].value("id", user.oid);
        user.name = users[0].value("name", user.name);
        user.email = users[0].value("email", user.email);
    }
    if (organisation->contains("tenant")) {
        user.tenantId = organisation->at("tenant").value("id", user.tenantId);
    }
    return user;
}

// The account of the "account" switch when one is set, in the sample organisation's tenant.
SignedInUser effectiveUser(const IdentityState& state, const SignedInUser& sampleUser) {
    // Read on each request, so an account set later applies without registering the routes again.
    // The switch carries no tenant, hence the sample user's.
    const std::optional<IdentitySwitches::Account> account = state.switches().account;
    if (!account) {
        return sampleUser;
    }
    return SignedInUser{account->oid, account->name, account->email, sampleUser.tenantId};
}

// The markup characters, apostrophe included, as entities that HTML reads as well.
std::string htmlEscaped(const std::string& text) {
    return xmlEscaped(text);
}

// Percent-encodes byte by byte, so that a value cannot end its query parameter early: a space
// (0x20) becomes %20 and an ampersand (0x26) becomes %26.
std::string formEncoded(const std::string& text) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Unsigned first: isalnum is undefined for a negative char, and where char is signed a
        // byte above 0x7F would give a negative table index after the shift.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hexDigits[byte >> 4];
            encoded += hexDigits[byte & 0x0F];
        }
    }
    return encoded;
}

// Only the client's own local address: the stand-in never sends a code anywhere else.
bool isLocalRedirect(const std::string& address) {
    const std::string prefix = "http://localhost";
    if (!address.starts_with(prefix)) {
        return false;
    }
    return address.size() == prefix.size() || address[prefix.size()] == ':'
           || address[prefix.size()] == '/' || address[prefix.size()] == '?';
}

// Walks the Cookie header item by item and returns the first value under the session's name,
// without asking whether the session is still known; that is left to hasSession. In "a=1; b=2" the
// first item ends at 3 and the next starts at 4, with a space to strip.
std::optional<std::string> sessionOf(const httplib::Request& request) {
    const std::string cookies = request.get_header_value("Cookie");
    const std::string key = kSessionCookie + "=";
    size_t start = 0;
    while (start < cookies.size()) {
        size_t end = cookies.find(';', start);
        if (end == std::string::npos) {
            end = cookies.size();
        }
        std::string item = cookies.substr(start, end - start);
        item.erase(0, item.find_first_not_of(' '));
        if (item.starts_with(key)) {
            return item.substr(key.size());
        }
        start = end + 1;
    }
    return std::nullopt;
}

// What an authorize request asks for, once it has been found sound.
struct AuthorizeRequest {
    IdentityState::Grant grant;
    std::optional<std::string> state;
};

// Stops at the first failed check and returns its text. Both sign-in steps call this before any
// redirect, because even a decline is sent to redirect_uri. The grant keeps what the token
// endpoint needs later: client, redirect address and challenge to compare, and the scope for the
// reply.
std::expected<AuthorizeRequest, std::string> readAuthorizeRequest(const httplib::Request& request) {
    if (request.get_param_value("client_id").empty()) {
        return std::unexpected("client_id is missing");
    }
    if (request.get_param_value("response_type") != "code") {
        return std::unexpected("response_type must be code");
    }
    if (!isLocalRedirect(request.get_param_value("redirect_uri"))) {
        return std::unexpected("redirect_uri must be an http address on localhost");
    }
    if (request.get_param_value("scope").empty()) {
        return std::unexpected("scope is missing");
    }
    // The exchange compares S256 challenges only, so another method has to be refused here, before
    // a code is issued for it.
    if (request.get_param_value("code_challenge").empty()
        || request.get_param_value("code_challenge_method") != "S256") {
        return std::unexpected("a code_challenge with the method S256 is required");
    }
    AuthorizeRequest authorize{
        {request.get_param_value("client_id"), request.get_param_value("scope"),
         request.get_param_value("redirect_uri"), request.get_param_value("code_challenge")},
        std::nullopt};
    // An empty state differs from an absent one: "state=" is sent back as an empty parameter,
    // while no state adds nothing to the redirect.
    if (request.has_param("state")) {
        authorize.state = request.get_param_value("state");
    }
    return authorize;
}

// Uses "&" when the client's address already has a query, so "/cb?a=1" becomes "/cb?a=1&code=..."
// and "/cb" becomes "/cb?code=...". The parameters must arrive encoded; only the state is encoded
// here.
void redirectWith(httplib::Response& response, const AuthorizeRequest& authorize,
                  const std::string& parameters) {
    const std::string& address = authorize.grant.redirectUri;
    std::string location =
        address + (address.find('?') == std::string::npos ? "?" : "&") + parameters;
    if (authorize.state) {
        location += "&state=" + formEncoded(*authorize.state);
    }
    response.status = 302;
    response.set_header("Location", location);
}

// The grant is stored under the new code, which lets the token endpoint check the exchange against
// this very request.
void redirectWithCode(IdentityState& state, httplib::Response& response,
                      const AuthorizeRequest& authorize) {
    const std::string code = state.issueCode(authorize.grant);
    redirectWith(response, authorize, "code=" + formEncoded(code));
}

void redirectDeclined(httplib::Response& response, const AuthorizeRequest& authorize) {
    redirectWith(
        response, authorize,
        "error=access_denied&error_description=" + formEncoded("The user declined to sign in."));
}

// The page repeats the whole query on the continue address, so nothing about the pending request
// is stored between the two steps. The address stands inside two HTML attributes and must be
// escaped; the browser turns the entities back before following it.
void sendSignInPage(httplib::Response& response, const SignedInUser& user,
                    const std::string& query) {
    const std::string next = htmlEscaped(kBase + "/authorize/continue?" + query);
    response.status = 200;
    response.set_content(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Sign in</title>"
        "<meta http-equiv=\"refresh\" content=\"0; url="
            + next + "\"></head><body><h1>Sign in</h1><p>Signing in as " + htmlEscaped(user.name)
            + " (" + htmlEscaped(user.email) + ").</p><p><a href=\"" + next
            + "\">Continue</a></p></body></html>",
        "text/html; charset=utf-8");
}

// The first step: signed-in browsers go straight back with a code, others see the sign-in page.
void authorize(IdentityState& state, const SignedInUser& user, const httplib::Request& request,
               httplib::Response& response) {
    // Counted before the checks, so refused requests show in the counts as well.
    state.count("authorize");
    const auto authorize = readAuthorizeRequest(request);
    if (!authorize) {
        sendError(response, 400, authorize.error());
        return;
    }
    // Placed before the session check, so that a browser already signed in is declined too.
    if (state.switches().mode == IdentitySwitches::Mode::Decline) {
        redirectDeclined(response, *authorize);
        return;
    }
    // The cookie alone is not enough: after a revoke or reset the browser still sends it, but the
    // state no longer knows the session and the sign-in page appears again.
    if (const auto session = sessionOf(request); session && state.hasSession(*session)) {
        redirectWithCode(state, response, *authorize);
        return;
    }
    state.count("signInPage");
    sendSignInPage(response, user, queryOf(request));
}

// The sign-in page's way on: the browser is signed in from now on.
void continueSignIn(IdentityState& state, const httplib::Request& request,
                    httplib::Response& response) {
    // This is a request of its own and can be opened directly, so the query is checked again, and
    // so is the mode, which may have changed since the page was sent.
    const auto authorize = readAuthorizeRequest(request);
    if (!authorize) {
        sendError(response, 400, authorize.error());
        return;
    }
    if (state.switches().mode == IdentitySwitches::Mode::Decline) {
        redirectDeclined(response, *authorize);
        return;
    }
    // Each pass starts a new session. Its cookie has the same name and path as an earlier one and
    // so replaces it in the browser, though the earlier session stays known to the state.
    response.set_header("Set-Cookie", kSessionCookie + "=" + state.startSession() + "; Path="
                                          + kBase + "; Max-Age=" + std::to_string(kSessionSeconds)
                                          + "; HttpOnly; SameSite=Lax");
    redirectWithCode(state, response, *authorize);
}

// Token failures use OAuth's own pair of fields, error and error_description, which client
// libraries look for, and so do not go through sendError.
void sendTokenError(httplib::Response& response, const std::string& error,
                    const std::string& description) {
    sendJson(response, 400, Json{{"error", error}, {"error_description", description}});
}

// The system clock, because JWT times count seconds from the Unix epoch, which a steady clock does
// not.
long long secondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The scope's first value is the server application's permission, "api://<client>/<name>".
std::string permissionOf(const std::string& scope) {
    const std::string first = scope.substr(0, scope.find(' '));
    const auto slash = first.rfind('/');
    return slash == std::string::npos ? first : first.substr(slash + 1);
}

Json tokenReply(IdentityState& state, const SignedInUser& user, const IdentityState::Grant& grant) {
    // One copy serves the whole reply, so both tokens and expires_in agree even if an admin
    // request changes the switches meanwhile. With now at 1000 and expiresIn at 3600, exp is 4600.
    const IdentitySwitches switches = state.switches();
    const long long now = secondsNow();
    const Json accessClaims{{"aud", "api://" + grant.clientId},
                            {"iss", "tarnwell-identity-stand-in"},
                            {"iat", now},
                            {"nbf", now},
                            {"exp", now + switches.expiresIn},
                            {"name", user.name},
                            {"oid", user.oid},
                            {"preferred_username", user.email},
                            {"scp", permissionOf(grant.scope)},
                            {"tid", user.tenantId},
                            {"ver", "2.0"}};
    const Json idClaims{{"aud", grant.clientId},
                        {"iss", "tarnwell-identity-stand-in"},
                        {"iat", now},
                        {"exp", now + switches.expiresIn},
                        {"name", user.name},
                        {"oid", user.oid},
                        {"preferred_username", user.email}};
    Json reply{{"token_type", "Bearer"}, {"scope", grant.scope}};
    // A lifetime of 3600 is sent as 3600 or as "3600"; Absent matches neither branch and leaves
    // the field out, while exp in the tokens is set all the same.
    if (switches.expiresInForm == IdentitySwitches::ExpiresInForm::Number) {
        reply["expires_in"] = switches.expiresIn;
    } else if (switches.expiresInForm == IdentitySwitches::ExpiresInForm::Text) {
        reply["expires_in"] = std::to_string(switches.expiresIn);
    }
    reply["access_token"] = jwtShaped(accessClaims);
    // Renewal passes the old grant in again, scope included, so each renewal with offline_access
    // hands out a new refresh token for the one just spent.
    if (grant.scope.find("offline_access") != std::string::npos) {
        reply["refresh_token"] = state.issueRefreshToken(grant);
    }
    reply["id_token"] = jwtShaped(idClaims);
    return reply;
}

// A field missing from the form reads as empty text and so fails like any wrong value. For PKCE
// the verifier is hashed and compared with the challenge from the authorize request, which ties
// the exchange to the client that began it.
void exchangeCode(IdentityState& state, const SignedInUser& user, const httplib::Params& form,
                  httplib::Response& response) {
    state.count("codeExchange");
    const auto field = [&form](const char* name) {
        const auto found = form.find(name);
        return found == form.end() ? std::string() : found->second;
    };
    // Taken at once: a code is spent even by a failed exchange.
    const auto grant = state.takeCode(field("code"));
    if (!grant) {
        sendTokenError(response, "invalid_grant", "The code is unknown or was used already.");
    } else if (grant->clientId != field("client_id")) {
        sendTokenError(response, "invalid_grant", "The code was issued to another client.");
    } else if (grant->redirectUri != field("redirect_uri")) {
        sendTokenError(response, "invalid_grant",
                       "The redirect_uri differs from the authorize request's.");
    } else if (s256Challenge(field("code_verifier")) != grant->codeChallenge) {
        sendTokenError(response, "invalid_grant",
                       "The code_verifier does not match the code_challenge.");
    } else {
        sendJson(response, 200, tokenReply(state, user, *grant));
    }
}

// The token is taken before the client is compared, so an attempt under another client's id spends
// it too. The redirect address and verifier belong to the code exchange and are not asked for.
void renew(IdentityState& state, const SignedInUser& user, const httplib::Params& form,
           httplib::Response& response) {
    state.count("refresh");
    const auto field = [&form](const char* name) {
        const auto found = form.find(name);
        return found == form.end() ? std::string() : found->second;
    };
    const auto grant = state.takeRefreshToken(field("refresh_token"));
    if (!grant) {
        sendTokenError(response, "invalid_grant", "The refresh token is unknown, used or revoked.");
    } else if (grant->clientId != field("client_id")) {
        sendTokenError(response, "invalid_grant",
                       "The refresh token was issued to another client.");
    } else {
        sendJson(response, 200, tokenReply(state, user, *grant));
    }
}

void token(IdentityState& state, const SignedInUser& user, const httplib::Request& request,
           httplib::Response& response) {
    httplib::Params form;
    // The body is read as form text whatever its Content-Type says.
    httplib::detail::parse_query_text(request.body, form);
    const auto grantType = form.find("grant_type");
    if (grantType != form.end() && grantType->second == "authorization_code") {
        exchangeCode(state, user, form, response);
    } else if (grantType != form.end() && grantType->second == "refresh_token") {
        renew(state, user, form, response);
    } else {
        // A missing grant_type gets the same answer as an unknown one, and neither is counted.
        sendTokenError(response, "unsupported_grant_type",
                       "grant_type must be authorization_code or refresh_token.");
    }
}

Json adminView(const IdentityState& state) {
    return Json{{"switches", state.switches().toJson()}, {"counts", state.counts()}};
}

void setSwitches(IdentityState& state, const httplib::Request& request,
                 httplib::Response& response) {
    // The last argument turns parse exceptions off; a broken body comes back as a discarded value
    // instead.
    const Json changes = Json::parse(request.body, nullptr, false);
    if (changes.is_discarded()) {
        sendError(response, 400, "The identity switches are not valid JSON");
        return;
    }
    // Merging onto the present switches keeps those the request leaves out. The state is written
    // only after the whole merge succeeds, so a refused request changes nothing.
    auto switches = IdentitySwitches::merged(state.switches(), changes);
    if (!switches) {
        sendError(response, 400, switches.error());
        return;
    }
    state.setSwitches(*switches);
    sendJson(response, 200, adminView(state));
}

void addIdentityAdminRoutes(Router& router, const std::shared_ptr<IdentityState>& state) {
    router.add("GET", "/admin/identity", [state](const auto&, auto& response, const auto&) {
        sendJson(response, 200, adminView(*state));
    });
    router.add("POST", "/admin/identity",
               [state](const auto& request, auto& response, const auto&) {
                   setSwitches(*state, request, response);
               });
    router.add("DELETE", "/admin/identity", [state](const auto&, auto& response, const auto&) {
        state->reset();
        response.status = 204;
    });
    router.add("POST", "/admin/identity/revoke", [state](const auto&, auto& response, const auto&) {
        state->revoke();
        response.status = 204;
    });
}

}  // namespace

void addIdentityRoutes(Router& router, const DataStore& data) {
    // Each handler captures its own copy of this pointer, which keeps the state alive after this
    // function returns.
    auto state = std::make_shared<IdentityState>();
    // Copied into the handlers, so they do not refer to the data store, and later changes to it do
    // not alter the user.
    const SignedInUser user = signedInUser(data);
    router.add("GET", kBase + "/authorize",
               [state, user](const auto& request, auto& response, const auto&) {
                   authorize(*state, effectiveUser(*state, user), request, response);
               });
    router.add("GET", kBase + "/authorize/continue",
               [state](const auto& request, auto& response, const auto&) {
                   continueSignIn(*state, request, response);
               });
    router.add("POST", kBase + "/token",
               [state, user](const auto& request, auto& response, const auto&) {
                   token(*state, effectiveUser(*state, user), request, response);
               });
    addIdentityAdminRoutes(router, state);
}

}  // namespace tarnwell::devserver
