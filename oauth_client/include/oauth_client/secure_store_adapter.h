#pragma once

#include <memory>

#include "oauth_client/i_secure_store.h"

namespace tarnwell::oauth {

// Lends the client a storage of the application's that has the same three operations.
template <typename Storage>
class SecureStoreAdapter final : public ISecureStore {
public:
    explicit SecureStoreAdapter(std::shared_ptr<Storage> storage) : storage_(std::move(storage)) {}

    [[nodiscard]] QCoro::Task<std::optional<QString>> read(QString key) override {
        return storage_->read(std::move(key));
    }
    [[nodiscard]] QCoro::Task<void> write(QString key, QString value) override {
        return storage_->write(std::move(key), std::move(value));
    }
    [[nodiscard]] QCoro::Task<void> remove(QString key) override {
        return storage_->remove(std::move(key));
    }

private:
    std::shared_ptr<Storage> storage_;
};

}  // namespace tarnwell::oauth
