#pragma once

#include <charconv>
#include <optional>
#include <string>

namespace tarnwell::devserver {

// The text as a whole number, when all of it is one and it fits the type.
template <typename Number>
std::optional<Number> wholeNumber(const std::string& text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace tarnwell::devserver
