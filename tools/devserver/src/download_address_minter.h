#pragma once

#include "credential_store.h"
#include "i_download_address_minter.h"
#include "object_store.h"

namespace tarnwell::devserver {

// Signs each address with read credentials of its own for that one object, which expire with
// the address, so that expiring every credential also ends every address handed out.
class DownloadAddressMinter : public IDownloadAddressMinter {
public:
    DownloadAddressMinter(const ObjectStore& objects, CredentialStore& credentials);

    std::optional<std::string> presignedGetAddress(
        const std::string& bucket, const std::string& key, const std::string& host,
        std::chrono::seconds lifetime = kDefaultLifetime) override;
    // The same for another method, HEAD say.
    std::optional<std::string> presignedAddress(const std::string& method,
                                                const std::string& bucket, const std::string& key,
                                                const std::string& host,
                                                std::chrono::seconds lifetime);

private:
    const ObjectStore& objects_;
    CredentialStore& credentials_;
};

}  // namespace tarnwell::devserver
