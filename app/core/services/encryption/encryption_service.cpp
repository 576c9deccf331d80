/*
 * Loads the key and IV texts from secure storage, creating and storing random ones where none
 * exist, and builds the AES cipher from them. Each secret is kept as Base64 text, which is decoded
 * only when the cipher is made.
 */
#include "encryption_service.h"

#include <QRandomGenerator>

#include "core/error/format_exception.h"

namespace tarnwell {

namespace {

// Accepts the standard and the URL-safe alphabet; anything else is not a stored secret.
QByteArray decodeSecret(const QString& text) {
    // With the abort flag a "-" or "_" fails this attempt, so the URL-safe one gets its turn; by
    // default Qt would skip such characters and return wrong bytes.
    const auto decoded = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (decoded) {
        return *decoded;
    }
    const auto urlSafe = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!urlSafe) {
        throw FormatException(QStringLiteral("A stored secret is not valid Base64"));
    }
    return *urlSafe;
}

}  // namespace

EncryptionService::EncryptionService(std::shared_ptr<ISecureStorage> storage)
    : storage_(std::move(storage)) {
}

QCoro::Task<void> EncryptionService::init() {
    keyText_ = co_await readOrCreateValue(QString::fromLatin1(kEncryptionKey), kKeyLength);
    ivText_ = co_await readOrCreateValue(QString::fromLatin1(kEncryptionIv), kIvLength);
    encrypter_ = AesCbcCipher(decodeSecret(keyText_), decodeSecret(ivText_));
}

QCoro::Task<QString> EncryptionService::readOrCreateValue(QString name, int length) {
    // A stored value is returned as it is, whatever its length; the length given counts only for a
    // new one.
    if (std::optional<QString> stored = co_await storage_->read(name)) {
        co_return *stored;
    }
    // The alphabet is ASCII, so 32 characters are 32 bytes, which become 44 characters of Base64.
    const QString value = QString::fromLatin1(
        generateRandomString(length == 0 ? kDefaultLength : length).toUtf8().toBase64());
    co_await storage_->write(name, value);
    co_return value;
}

QString EncryptionService::generateRandomString(int length) {
    QString text;
    text.reserve(length);
    QRandomGenerator* random = QRandomGenerator::system();
    for (int i = 0; i < length; ++i) {
        text += kAlphabet[static_cast<qsizetype>(random->bounded(kAlphabet.size()))];
    }
    return text;
}

}  // namespace tarnwell
