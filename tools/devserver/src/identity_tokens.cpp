/*
 * Makes the strings the identity endpoints hand out or compare, from OpenSSL's random bytes and
 * SHA-256. The functions the header declares all write bytes through base64Url, so their results
 * need no escaping in a URL. When OpenSSL has no random bytes, randomToken and jwtShaped throw
 * std::runtime_error.
 */
#include "identity_tokens.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace tarnwell::devserver {

namespace {

constexpr int randomBytes = 32;

std::string randomBytesOf(int count) {
    std::string bytes(static_cast<size_t>(count), '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1) {
        throw std::runtime_error("no random bytes to be had");
    }
    return bytes;
}

}  // namespace

std::string randomToken() {
    return base64Url(randomBytesOf(randomBytes));
}

std::string base64Url(const std::string& bytes) {
    // Four characters for each started group of three bytes, plus the NUL that EVP_EncodeBlock
    // writes: 32 bytes need 4 * 11 + 1 = 45, of which 44 are text, and 43 remain once the '=' is
    // cut.
    std::vector<unsigned char> encoded(4 * ((bytes.size() + 2) / 3) + 1);
    const int length =
        EVP_EncodeBlock(encoded.data(), reinterpret_cast<const unsigned char*>(bytes.data()),
                        static_cast<int>(bytes.size()));
    std::string text(encoded.begin(), encoded.begin() + length);
    while (!text.empty() && text.back() == '=') {
        text.pop_back();
    }
    for (char& c : text) {
        c = c == '+' ? '-' : c == '/' ? '_' : c;
    }
    return text;
}

std::string s256Challenge(const std::string& verifier) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
    return base64Url(std::string(reinterpret_cast<const char*>(digest), sizeof(digest)));
}

std::string jwtShaped(const Json& claims) {
    const Json header{{"typ", "JWT"}, {"alg", "RS256"}};
    return base64Url(header.dump()) + "." + base64Url(claims.dump()) + "."
           + base64Url(randomBytesOf(randomBytes));
}

}  // namespace tarnwell::devserver
