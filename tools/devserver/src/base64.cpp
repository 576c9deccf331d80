/*
 * Turns byte strings into base64 text and back with OpenSSL's block functions, correcting the
 * lengths they report.
 */
#include "base64.h"

#include <openssl/evp.h>

namespace tarnwell::devserver {

std::optional<std::string> base64Decoded(const std::string& text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    // Four characters carry three bytes, so this is the most the decoder can write.
    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0) {
        return std::nullopt;
    }
    // The decoder counts the padding as zero bytes.
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // "TQ==" decodes to a length of 3, and dropping 2 for its padding leaves the one byte "M".
    bytes.resize(static_cast<size_t>(length) - padding);
    return bytes;
}

std::string base64Encoded(const std::string& bytes) {
    // One byte needs 4 * ((1 + 2) / 3) = 4 characters, and the extra one holds the NUL that
    // EVP_EncodeBlock appends; the resize below drops it.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

}  // namespace tarnwell::devserver
