#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "identity_switches.h"
#include "json.h"

namespace tarnwell::devserver {

// What the identity stand-in remembers between requests: its switches, how often each endpoint
// was asked, the signed-in browser sessions, the codes not yet exchanged and the refresh tokens
// not yet used. Shared by every server thread.
class IdentityState {
public:
    // What a code or a refresh token was issued for.
    struct Grant {
        std::string clientId;
        std::string scope;
        std::string redirectUri;
        std::string codeChallenge;
    };

    IdentitySwitches switches() const;
    void setSwitches(const IdentitySwitches& switches);

    void count(const std::string& counter);
    Json counts() const;

    std::string startSession();
    bool hasSession(const std::string& session) const;

    std::string issueCode(Grant grant);
    // A code is good once: taking it forgets it.
    std::optional<Grant> takeCode(const std::string& code);

    std::string issueRefreshToken(Grant grant);
    // Rotation: a refresh token is good once, too.
    std::optional<Grant> takeRefreshToken(const std::string& refreshToken);

    // Signs every browser out and makes every refresh token useless.
    void revoke();
    // Back to the state of a fresh server.
    void reset();

private:
    mutable std::mutex mutex_;
    IdentitySwitches switches_;
    std::map<std::string, int> counts_;
    std::set<std::string> sessions_;
    std::map<std::string, Grant> codes_;
    std::map<std::string, Grant> refreshTokens_;
};

}  // namespace tarnwell::devserver
