#pragma once

#include <memory>

#include "i_secure_storage.h"

namespace tarnwell {

// Secure storage through the secure key-value storage plug-in.
class SecureStorage final : public ISecureStorage {
public:
    static constexpr const char* kChannel = "tarnwell/keyring_storage";

    // The one handle the module's secrets go through.
    static std::shared_ptr<ISecureStorage> instance();
    // For tests: replaces the handle; nullptr goes back to the plug-in.
    static void setInstance(std::shared_ptr<ISecureStorage> storage);

    [[nodiscard]] QCoro::Task<std::optional<QString>> read(QString key) override;
    [[nodiscard]] QCoro::Task<void> write(QString key, QString value) override;
    [[nodiscard]] QCoro::Task<void> remove(QString key) override;
};

}  // namespace tarnwell
