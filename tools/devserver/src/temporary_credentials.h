#pragma once

#include <chrono>
#include <string>

#include "json.h"

namespace tarnwell::devserver {

// Short-lived credentials of the object store, each good for one object of one bucket: the
// object an upload may write, or the object a pre-signed address the server handed out reads.
struct TemporaryCredentials {
    enum class Grant { Write, Read };

    std::string accessKeyId;
    std::string secretAccessKey;
    std::string sessionToken;
    std::chrono::sys_seconds expiration;
    std::string bucket;
    std::string objectKey;
    Grant grant = Grant::Write;

    // Everything a client needs to sign with them, expiration as ISO-8601 UTC.
    Json toJson() const;
    // For lists that must not show secrets: id, bucket, key, grant and expiration.
    Json toPublicJson() const;
};

}  // namespace tarnwell::devserver
