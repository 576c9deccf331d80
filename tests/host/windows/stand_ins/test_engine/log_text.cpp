/*
 * Turns wide strings, raw bytes, numbers and rectangles into text for single log lines.
 */
#include "log_text.h"

#include <cstdio>

std::string Utf8(const wchar_t* text) {
    if (text == nullptr) {
        return "(none)";
    }
    // With length -1 the size counts the terminator: "ab" gives 3, an empty text 1 and a failure
    // 0, so the last two both end as an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1) {
        return {};
    }
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    // Drops the terminator that the conversion wrote into the string.
    utf8.pop_back();
    return utf8;
}

std::string HexBytes(const std::string& bytes) {
    std::string hex;
    // Two hex digits and the terminator.
    char digits[3];
    for (unsigned char byte : bytes) {
        std::snprintf(digits, sizeof(digits), "%02x", byte);
        hex += digits;
    }
    return hex;
}

std::string HexNumber(unsigned value) {
    char text[16];
    std::snprintf(text, sizeof(text), "0x%04X", value);
    return text;
}

std::string RectText(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + ","
           + std::to_string(rect.right - rect.left) + "," + std::to_string(rect.bottom - rect.top);
}
