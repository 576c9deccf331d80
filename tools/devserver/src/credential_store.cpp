/*
 * Issues temporary credentials bound to one bucket, key and grant, and later decides whether a
 * signed request may use them. The map from access key id to credentials and the count of uploads
 * to expire are shared between threads, so both are touched only under the mutex. A signer's
 * secret is looked up with secretOf, and the verified signature then goes to authorise. Expiry is
 * a change of the stored date, which the next authorise sees.
 */
#include "credential_store.h"

#include <algorithm>

#include "ascii_text.h"
#include "digest.h"

namespace tarnwell::devserver {

CredentialStore::CredentialStore(Clock clock) : clock_(std::move(clock)) {
}

std::chrono::sys_seconds CredentialStore::systemClock() {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

// Calls issue before taking the lock, because issue locks the same mutex and std::mutex cannot be
// locked twice by one thread.
TemporaryCredentials CredentialStore::issueUploadCredentials(const std::string& bucket,
                                                             const std::string& objectKey,
                                                             std::chrono::seconds lifetime) {
    TemporaryCredentials issued =
        issue(bucket, objectKey, TemporaryCredentials::Grant::Write, lifetime);
    std::lock_guard lock(mutex_);
    if (uploadsToExpire_ > 0) {
        --uploadsToExpire_;
        // The earlier date wins, so a lifetime that has already run out is not moved forward to
        // now.
        issued.expiration = std::min(issued.expiration, clock_());
        // The caller's copy and the stored one must agree: authorise reads the stored date, while
        // the client is told the returned one.
        credentials_.at(issued.accessKeyId).expiration = issued.expiration;
    }
    return issued;
}

TemporaryCredentials CredentialStore::issue(const std::string& bucket, const std::string& objectKey,
                                            TemporaryCredentials::Grant grant,
                                            std::chrono::seconds lifetime) {
    // Shaped like the temporary keys of AWS: "ASIA" and sixteen capitals or digits.
    TemporaryCredentials issued{"ASIA" + upperCase(randomHex(8)),
                                randomHex(20),
                                randomHex(32),
                                clock_() + lifetime,
                                bucket,
                                objectKey,
                                grant};
    std::lock_guard lock(mutex_);
    credentials_.emplace(issued.accessKeyId, issued);
    return issued;
}

std::optional<std::string> CredentialStore::secretOf(const std::string& accessKeyId) const {
    std::lock_guard lock(mutex_);
    auto found = credentials_.find(accessKeyId);
    // The secret is copied while the lock is held, so the caller keeps no reference into the map.
    return found == credentials_.end() ? std::nullopt
                                       : std::optional(found->second.secretAccessKey);
}

// The order of the checks decides which error a client sees: credentials that are both expired and
// meant for another object report the expiry.
std::expected<void, S3Error> CredentialStore::authorise(const VerifiedSignature& signer,
                                                        const std::string& bucket,
                                                        const std::string& objectKey,
                                                        TemporaryCredentials::Grant grant) const {
    std::lock_guard lock(mutex_);
    auto found = credentials_.find(signer.accessKeyId);
    if (found == credentials_.end()) {
        return std::unexpected(S3Error::invalidAccessKeyId());
    }
    const TemporaryCredentials& credentials = found->second;
    if (signer.securityToken.empty()
        || !sameSecret(signer.securityToken, credentials.sessionToken)) {
        return std::unexpected(S3Error::invalidToken());
    }
    // The expiry second itself already counts as expired. That makes expire() work at once,
    // although the default clock reads whole seconds and may still show the same one.
    if (clock_() >= credentials.expiration) {
        return std::unexpected(S3Error::expiredToken());
    }
    if (credentials.bucket != bucket || credentials.objectKey != objectKey
        || credentials.grant != grant) {
        return std::unexpected(S3Error::accessDenied());
    }
    return {};
}

bool CredentialStore::expire(const std::string& accessKeyId) {
    std::lock_guard lock(mutex_);
    auto found = credentials_.find(accessKeyId);
    if (found == credentials_.end()) {
        return false;
    }
    // Moves the date back but never forward, so credentials that ran out earlier keep their true
    // expiry.
    found->second.expiration = std::min(found->second.expiration, clock_());
    return true;
}

void CredentialStore::expireAll() {
    std::lock_guard lock(mutex_);
    const auto now = clock_();
    for (auto& [id, credentials] : credentials_) {
        credentials.expiration = std::min(credentials.expiration, now);
    }
}

void CredentialStore::expireNextUploads(int count) {
    std::lock_guard lock(mutex_);
    // Replaces any count left from an earlier call instead of adding to it; 0 or a negative number
    // switches the expiry off.
    uploadsToExpire_ = std::max(count, 0);
}

Json CredentialStore::toPublicJson() const {
    std::lock_guard lock(mutex_);
    Json list = Json::array();
    for (const auto& [id, credentials] : credentials_) {
        list.push_back(credentials.toPublicJson());
    }
    return list;
}

}  // namespace tarnwell::devserver
