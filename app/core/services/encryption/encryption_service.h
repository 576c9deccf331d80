/*
 * Holds the secret texts and the cipher built from them. init() has to finish before encrypter()
 * is of use: until then it returns a default-constructed cipher, whose isValid() is false.
 */
#pragma once

#include <memory>

#include "aes_cbc_cipher.h"
#include "core/utils/i_secure_storage.h"
#include "i_encryption_service.h"

namespace tarnwell {

class EncryptionService final : public IEncryptionService {
public:
    // Counted in characters before Base64; at one byte each they decode to a 32-byte key, which
    // selects AES-256, and the 16-byte IV that CBC needs.
    static constexpr int kKeyLength = 32;
    static constexpr int kIvLength = 16;
    static constexpr int kDefaultLength = 64;
    static inline const QString kAlphabet = QStringLiteral(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!@#%^&*()_+[]{}");

    explicit EncryptionService(std::shared_ptr<ISecureStorage> storage);

    [[nodiscard]] QCoro::Task<void> init() override;
    [[nodiscard]] QCoro::Task<QString> readOrCreateValue(QString name, int length) override;
    // Characters drawn uniformly from the alphabet with the system's secure random source.
    static QString generateRandomString(int length);

    const AesCbcCipher& encrypter() const { return encrypter_; }

private:
    std::shared_ptr<ISecureStorage> storage_;
    QString keyText_;
    QString ivText_;
    AesCbcCipher encrypter_;
};

}  // namespace tarnwell
