/*
 * Small text helpers that work byte by byte, for changing case, trimming blanks and escaping XML.
 */
#include "ascii_text.h"

#include <algorithm>
#include <cctype>

namespace tarnwell::devserver {

std::string lowerCase(std::string text) {
    // Taken as unsigned char because tolower is undefined for negative values, which a plain char
    // may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string upperCase(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    // The result is a view into the caller's text and must not outlive it. For " ab " first is 1
    // and last is 2, so 2 characters remain.
    return text.substr(first, last - first + 1);
}

std::string xmlEscaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    // One pass over the input, so the "&" of an added entity is not escaped again: "a<b" becomes
    // "a&lt;b".
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace tarnwell::devserver
