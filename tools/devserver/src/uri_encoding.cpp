/*
 * Converts between raw bytes and percent-encoded text one byte at a time, without regard to
 * character boundaries. Decoding what uriEncoded returns gives the original bytes back, since "%"
 * itself is encoded too.
 */
#include "uri_encoding.h"

#include <cctype>

namespace tarnwell::devserver {

namespace {

// The parameter is unsigned because std::isalnum is undefined for negative values other than EOF.
bool isUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::string uriEncoded(std::string_view text, bool keepSlash) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (unsigned char c : text) {
        // std::isalnum follows the C locale, so the 0x80 test keeps it from passing bytes beyond
        // ASCII; a UTF-8 "é" comes out as "%C3%A9".
        if ((c < 0x80 && isUnreserved(c)) || (keepSlash && c == '/')) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += digits[c >> 4];
            encoded += digits[c & 0x0f];
        }
    }
    return encoded;
}

std::optional<std::string> percentDecoded(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        // Both digits must lie within the text: in "a%4" the "%" is at 1, and 1 + 2 is not below
        // the size 3, so there is no result.
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        decoded += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return decoded;
}

}  // namespace tarnwell::devserver
