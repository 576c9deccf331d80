/*
 * Encrypts and decrypts whole byte arrays through OpenSSL's EVP interface. Both directions share
 * one routine, which checks the key and IV lengths, feeds the input through a fresh context and
 * trims the result to the bytes written. The object keeps only the key and IV, so calls carry no
 * state over to each other.
 */
#include "aes_cbc_cipher.h"

#include <openssl/evp.h>

#include <memory>

#include "core/error/exception.h"

namespace tarnwell {

namespace {

// A null result marks an unsupported key length, which isValid() relies on; a default-constructed
// cipher has a key of length 0 and so is invalid.
const EVP_CIPHER* cipherFor(qsizetype keyLength) {
    switch (keyLength) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            return nullptr;
    }
}

}  // namespace

AesCbcCipher::AesCbcCipher(QByteArray key, QByteArray iv)
    : key_(std::move(key)), iv_(std::move(iv)) {
}

bool AesCbcCipher::isValid() const {
    return cipherFor(key_.size()) != nullptr && iv_.size() == 16;
}

QByteArray AesCbcCipher::encrypt(const QByteArray& plain) const {
    return run(plain, true);
}

QByteArray AesCbcCipher::decrypt(const QByteArray& cipher) const {
    return run(cipher, false);
}

QByteArray AesCbcCipher::run(const QByteArray& input, bool encrypting) const {
    if (!isValid()) {
        throw Exception(QStringLiteral("The cipher key or IV has the wrong length"));
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    const auto* key = reinterpret_cast<const unsigned char*>(key_.constData());
    const auto* iv = reinterpret_cast<const unsigned char*>(iv_.constData());
    // Padding adds 1 to 16 bytes when encrypting, so one spare block is enough: 20 bytes of input
    // get a buffer of 36.
    QByteArray output(input.size() + 16, Qt::Uninitialized);
    int written = 0;
    int finalWritten = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    // The && chain stops at the first step that fails. When decrypting, the padding is checked in
    // the final step, so damaged text may fail only there.
    const bool ok = context
                    && EVP_CipherInit_ex(context.get(), cipherFor(key_.size()), nullptr, key, iv,
                                         encrypting ? 1 : 0)
                           == 1
                    && EVP_CipherUpdate(context.get(), out, &written,
                                        reinterpret_cast<const unsigned char*>(input.constData()),
                                        static_cast<int>(input.size()))
                           == 1
                    && EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) == 1;
    if (!ok) {
        throw Exception(
            QStringLiteral("The data cannot be %1")
                .arg(encrypting ? QStringLiteral("encrypted") : QStringLiteral("decrypted")));
    }
    // For 20 bytes encrypted, the update writes 16 and the final step 16, so the buffer shrinks
    // from 36 to 32.
    output.resize(written + finalWritten);
    return output;
}

}  // namespace tarnwell
