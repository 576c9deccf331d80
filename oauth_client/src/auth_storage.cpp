#include "oauth_client/auth_storage.h"

#include "oauth_client/oauth_log.h"

namespace tarnwell::oauth {

namespace {

// Why a stored text is unusable, in words of our own: the parser's message would quote the text.
std::optional<Token> tokenFromStoredText(const QString& text, QString& reason) {
    const Json map = Json::parse(text.toStdString(), nullptr, false);
    if (map.is_discarded()) {
        reason = QStringLiteral("it is not JSON");
        return std::nullopt;
    }
    try {
        return Token::fromMap(map);
    } catch (const std::exception& error) {
        // Field and type names only; no value of the record.
        reason = QString::fromUtf8(error.what());
        return std::nullopt;
    }
}

}  // namespace

AuthStorage::AuthStorage(std::shared_ptr<ISecureStore> store, QString tokenKey)
    : store_(std::move(store)), tokenKey_(std::move(tokenKey)) {
}

QCoro::Task<Token> AuthStorage::loadTokenFromCache() {
    const std::optional<QString> stored = co_await store_->read(tokenKey_);
    Token empty;
    if (!stored) {
        co_return empty;
    }
    QString reason;
    std::optional<Token> token = tokenFromStoredText(*stored, reason);
    if (!token) {
        qCWarning(oauthLog).noquote() << "The cached token cannot be read:" << reason;
        co_return empty;
    }
    co_return std::move(*token);
}

QCoro::Task<void> AuthStorage::saveTokenToCache(Token token) {
    const QString text = QString::fromStdString(token.toJsonMap().dump());
    co_await store_->write(tokenKey_, text);
}

QCoro::Task<void> AuthStorage::clear() {
    co_await store_->remove(tokenKey_);
}

}  // namespace tarnwell::oauth
