#pragma once

#include <optional>
#include <string>

namespace tarnwell::devserver {

// Where the signature check finds the secret behind an access key id.
class ISigningSecrets {
public:
    virtual ~ISigningSecrets() = default;

    // None for an access key id that was never issued.
    virtual std::optional<std::string> secretOf(const std::string& accessKeyId) const = 0;
};

}  // namespace tarnwell::devserver
