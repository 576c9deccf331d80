/*
 * Keeps the sign-in state in memory behind one mutex, which each public method takes for itself.
 * Codes and refresh tokens map a random key to the grant it was issued for, and taking one looks
 * it up and removes it under a single lock, so two simultaneous requests cannot both spend it.
 */
#include "identity_state.h"

#include "identity_tokens.h"

namespace tarnwell::devserver {

namespace {

// These are reported even at zero; a count kept under another name would not appear in counts().
constexpr const char* counterNames[] = {"authorize", "signInPage", "codeExchange", "refresh"};

// Does no locking itself: the caller must hold the mutex. The grant is moved out before the erase,
// which destroys the map's entry.
std::optional<IdentityState::Grant> take(std::map<std::string, IdentityState::Grant>& grants,
                                         const std::string& key) {
    const auto found = grants.find(key);
    if (found == grants.end()) {
        return std::nullopt;
    }
    IdentityState::Grant grant = std::move(found->second);
    grants.erase(found);
    return grant;
}

}  // namespace

IdentitySwitches IdentityState::switches() const {
    std::lock_guard lock(mutex_);
    return switches_;
}

void IdentityState::setSwitches(const IdentitySwitches& switches) {
    std::lock_guard lock(mutex_);
    switches_ = switches;
}

void IdentityState::count(const std::string& counter) {
    std::lock_guard lock(mutex_);
    ++counts_[counter];
}

Json IdentityState::counts() const {
    std::lock_guard lock(mutex_);
    Json counts = Json::object();
    for (const char* name : counterNames) {
        const auto found = counts_.find(name);
        counts[name] = found == counts_.end() ? 0 : found->second;
    }
    return counts;
}

// The token is drawn before locking, so the mutex is held for the insert alone.
std::string IdentityState::startSession() {
    std::string session = randomToken();
    std::lock_guard lock(mutex_);
    sessions_.insert(session);
    return session;
}

bool IdentityState::hasSession(const std::string& session) const {
    std::lock_guard lock(mutex_);
    return sessions_.contains(session);
}

std::string IdentityState::issueCode(Grant grant) {
    std::string code = randomToken();
    std::lock_guard lock(mutex_);
    codes_.emplace(code, std::move(grant));
    return code;
}

std::optional<IdentityState::Grant> IdentityState::takeCode(const std::string& code) {
    std::lock_guard lock(mutex_);
    return take(codes_, code);
}

std::string IdentityState::issueRefreshToken(Grant grant) {
    std::string refreshToken = randomToken();
    std::lock_guard lock(mutex_);
    refreshTokens_.emplace(refreshToken, std::move(grant));
    return refreshToken;
}

std::optional<IdentityState::Grant> IdentityState::takeRefreshToken(
    const std::string& refreshToken) {
    std::lock_guard lock(mutex_);
    return take(refreshTokens_, refreshToken);
}

// Codes not yet exchanged stay good, as do the switches and counts; reset() clears those too.
void IdentityState::revoke() {
    std::lock_guard lock(mutex_);
    sessions_.clear();
    refreshTokens_.clear();
}

void IdentityState::reset() {
    std::lock_guard lock(mutex_);
    switches_ = IdentitySwitches{};
    counts_.clear();
    sessions_.clear();
    codes_.clear();
    refreshTokens_.clear();
}

}  // namespace tarnwell::devserver
