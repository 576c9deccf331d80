#pragma once

#include <QCoroTask>
#include <QString>
#include <memory>

#include "oauth_client/i_secure_store.h"
#include "oauth_client/token.h"

namespace tarnwell::oauth {

// The token record's cache: its JSON text under one secure-storage key.
class AuthStorage {
public:
    AuthStorage(std::shared_ptr<ISecureStore> store, QString tokenKey);

    // The stored record; the empty token when there is none or it cannot be read.
    [[nodiscard]] QCoro::Task<Token> loadTokenFromCache();
    [[nodiscard]] QCoro::Task<void> saveTokenToCache(Token token);
    [[nodiscard]] QCoro::Task<void> clear();

private:
    std::shared_ptr<ISecureStore> store_;
    QString tokenKey_;
};

}  // namespace tarnwell::oauth
