/*
 * Exercises AES encryption in CBC mode against published vectors, then over plain texts of
 * different lengths, and last with unusable keys, IVs and damaged cipher text. A cipher object is
 * built from key and IV, reports through isValid whether their lengths fit, and throws on use if
 * they do not. One object encrypts and then decrypts, so no chaining state may carry over from one
 * call to the next.
 */
#include "core/services/encryption/aes_cbc_cipher.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include "core/error/exception.h"

namespace tarnwell {
namespace {

// Key, IV, plain text and expected block are hexadecimal text, so 32 characters stand for 16
// bytes.
struct CipherVector {
    const char* name;
    const char* key;
    const char* iv;
    const char* plain;
    const char* firstBlock;
};

TEST(AesCbcCipherTest, MatchesTheStandardTestVectorsAndPadsWithPkcs7) {
    // NIST SP 800-38A, F.2.1, F.2.3 and F.2.5: the first block of CBC encryption.
    const CipherVector vectors[] = {
        {"AES-128", "2b7e151628aed2a6abf7158809cf4f3c", "000102030405060708090a0b0c0d0e0f",
         "6bc1bee22e409f96e93d7e117393172a", "7649abac8119b246cee98e9b12e9197d"},
        {"AES-192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
         "000102030405060708090a0b0c0d0e0f", "6bc1bee22e409f96e93d7e117393172a",
         "4f021db243bc633d7178183a9fa071e8"},
        {"AES-256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "000102030405060708090a0b0c0d0e0f", "6bc1bee22e409f96e93d7e117393172a",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd6"},
    };
    for (const CipherVector& vector : vectors) {
        const AesCbcCipher cipher(QByteArray::fromHex(vector.key), QByteArray::fromHex(vector.iv));
        ASSERT_TRUE(cipher.isValid()) << vector.name;
        const QByteArray plain = QByteArray::fromHex(vector.plain);
        const QByteArray encrypted = cipher.encrypt(plain);
        // A whole block of plain text gains one whole block of padding.
        ASSERT_EQ(encrypted.size(), 32) << vector.name;
        // Only the first 16 bytes are compared with the vector, since the second block comes from
        // the padding.
        EXPECT_EQ(encrypted.left(16).toHex(), QByteArray(vector.firstBlock)) << vector.name;
        EXPECT_EQ(cipher.decrypt(encrypted), plain) << vector.name;
    }
}

TEST(AesCbcCipherTest, PaddedLengthsRoundTrip) {
    const AesCbcCipher cipher(QByteArray(32, 'k'), QByteArray(16, 'i'));
    for (int length : {0, 1, 15, 16, 17, 100}) {
        const QByteArray plain(length, 'p');
        const QByteArray encrypted = cipher.encrypt(plain);
        // Padding adds 1 to 16 bytes, never none: lengths 0, 1 and 15 give 16, lengths 16 and 17
        // give 32, and 100 gives (6 + 1) * 16 = 112.
        EXPECT_EQ(encrypted.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(cipher.decrypt(encrypted), plain) << length;
    }
}

TEST(AesCbcCipherTest, WrongKeyOrIvLengthOrDamagedTextThrows) {
    // Each pair is a key length and an IV length in bytes. The first four have an unusable key
    // with a good IV, the last two a good key with an unusable IV.
    const std::pair<int, int> invalid[] = {{0, 16}, {15, 16}, {31, 16}, {64, 16}, {32, 0}, {32, 8}};
    for (const auto& [keyLength, ivLength] : invalid) {
        const AesCbcCipher cipher(QByteArray(keyLength, 'k'), QByteArray(ivLength, 'i'));
        EXPECT_FALSE(cipher.isValid()) << keyLength << "/" << ivLength;
        EXPECT_THROW(cipher.encrypt("x"), Exception) << keyLength << "/" << ivLength;
    }
    EXPECT_FALSE(AesCbcCipher().isValid());

    const AesCbcCipher cipher(QByteArray(16, 'k'), QByteArray(16, 'i'));
    // CBC cipher text comes in whole blocks of 16 bytes, so 15 bytes cannot be decrypted.
    EXPECT_THROW(cipher.decrypt(QByteArray(15, 'x')), Exception);
    QByteArray encrypted = cipher.encrypt("some text");
    // XOR with a value other than zero is sure to change the byte. The nine bytes of text fill a
    // single padded block, so the damage garbles the padding too; key, IV and text are fixed, so
    // every run gives the same outcome.
    encrypted[encrypted.size() - 1] = char(encrypted.back() ^ 0x5a);
    EXPECT_THROW(cipher.decrypt(encrypted), Exception);
}

}  // namespace
}  // namespace tarnwell
