#pragma once

#include <chrono>
#include <string>

#include "temporary_credentials.h"

namespace tarnwell::devserver {

// What the organisation's routes ask of the object store for an upload: credentials that may
// write one object key, and nothing else, until they expire.
class ICredentialIssuer {
public:
    static constexpr std::chrono::seconds kDefaultLifetime{3600};

    virtual ~ICredentialIssuer() = default;

    virtual TemporaryCredentials issueUploadCredentials(
        const std::string& bucket, const std::string& objectKey,
        std::chrono::seconds lifetime = kDefaultLifetime) = 0;
};

}  // namespace tarnwell::devserver
