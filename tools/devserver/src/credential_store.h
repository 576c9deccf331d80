#pragma once

#include <chrono>
#include <expected>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "i_credential_issuer.h"
#include "i_signing_secrets.h"
#include "s3_error.h"
#include "signature_v4_verifier.h"

namespace tarnwell::devserver {

// Every temporary credential the object store has issued, kept until the server ends. Shared by
// every server thread.
class CredentialStore : public ICredentialIssuer, public ISigningSecrets {
public:
    using Clock = std::function<std::chrono::sys_seconds()>;

    explicit CredentialStore(Clock clock = systemClock);

    static std::chrono::sys_seconds systemClock();

    TemporaryCredentials issueUploadCredentials(const std::string& bucket,
                                                const std::string& objectKey,
                                                std::chrono::seconds lifetime) override;
    TemporaryCredentials issue(const std::string& bucket, const std::string& objectKey,
                               TemporaryCredentials::Grant grant, std::chrono::seconds lifetime);

    std::optional<std::string> secretOf(const std::string& accessKeyId) const override;

    // Whether a verified signer may do this to that object: the session token of its
    // credentials (InvalidToken), their expiry (ExpiredToken), and their bucket, key and grant
    // (AccessDenied).
    std::expected<void, S3Error> authorise(const VerifiedSignature& signer,
                                           const std::string& bucket, const std::string& objectKey,
                                           TemporaryCredentials::Grant grant) const;

    // From now on the credentials count as expired; false for an id never issued.
    bool expire(const std::string& accessKeyId);
    void expireAll();
    // The next upload credentials handed out, this many of them, are expired from the start,
    // as if they ran out between the job's reply and the put.
    void expireNextUploads(int count);
    // Without secrets, in the order of their ids.
    Json toPublicJson() const;

    std::chrono::sys_seconds now() const { return clock_(); }

private:
    Clock clock_;
    mutable std::mutex mutex_;
    std::map<std::string, TemporaryCredentials> credentials_;
    int uploadsToExpire_ = 0;
};

}  // namespace tarnwell::devserver
