#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace tarnwell::devserver {

// What the organisation's file routes ask of the object store for a download: a pre-signed GET
// address of one of its objects.
class IDownloadAddressMinter {
public:
    static constexpr std::chrono::seconds kDefaultLifetime{3600};

    virtual ~IDownloadAddressMinter() = default;

    // "http://<host>/<bucket>/<key>?X-Amz-…", with the host the caller was reached by (its
    // request's Host header), good for `lifetime` (at most seven days). None for a bucket the
    // store does not have; an address of a key it does not hold is given and gets NoSuchKey.
    virtual std::optional<std::string> presignedGetAddress(
        const std::string& bucket, const std::string& key, const std::string& host,
        std::chrono::seconds lifetime = kDefaultLifetime) = 0;
};

}  // namespace tarnwell::devserver
