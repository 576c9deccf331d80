/*
 * Wraps OpenSSL's hashing, HMAC and random source for callers that work with strings. The digest
 * and random functions return hex text through hexOf(), while hmacSha256() returns raw bytes that
 * can serve directly as the next key. A failure in OpenSSL is thrown as std::runtime_error.
 */
#include "digest.h"

#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace tarnwell::devserver {

namespace {

std::string digestHex(const EVP_MD* kind, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Sets length to the algorithm's own size: 32 bytes for SHA-256, hence 64 digits.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, kind, nullptr) != 1) {
        throw std::runtime_error("digest failed");
    }
    return hexOf(std::string_view(reinterpret_cast<const char*>(digest), length));
}

}  // namespace

std::string hexOf(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, since a negative char would index outside digits; 0xaf gives "a", then "f".
    for (unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

std::string sha256Hex(std::string_view bytes) {
    return digestHex(EVP_sha256(), bytes);
}

std::string md5Hex(std::string_view bytes) {
    return digestHex(EVP_md5(), bytes);
}

std::string hmacSha256(std::string_view key, std::string_view message) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &length)
        == nullptr) {
        throw std::runtime_error("HMAC failed");
    }
    return std::string(reinterpret_cast<const char*>(mac), length);
}

bool sameSecret(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp needs equal lengths, so a length mismatch returns early.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string randomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) {
        throw std::runtime_error("no random bytes");
    }
    return hexOf(raw);
}

}  // namespace tarnwell::devserver
