#pragma once

#include <QByteArray>

namespace tarnwell {

// AES in CBC mode with PKCS #7 padding; the key's length (16, 24 or 32 bytes) picks the variant.
class AesCbcCipher {
public:
    AesCbcCipher() = default;
    AesCbcCipher(QByteArray key, QByteArray iv);

    bool isValid() const;
    // Throw Exception when the key or IV does not fit, or the cipher text is damaged.
    QByteArray encrypt(const QByteArray& plain) const;
    QByteArray decrypt(const QByteArray& cipher) const;

private:
    QByteArray run(const QByteArray& input, bool encrypting) const;

    QByteArray key_;
    QByteArray iv_;
};

}  // namespace tarnwell
