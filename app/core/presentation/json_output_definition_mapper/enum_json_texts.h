#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <optional>

namespace tarnwell::enum_json_texts {

// The value whose JSON text is exactly the given text (case matters); none when no value has it.
// The texts are listed in the enum's order.
template <typename Enum, std::size_t N>
std::optional<Enum> lookup(const std::array<const char*, N>& texts, const QString& text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == QLatin1String(texts[i])) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

template <typename Enum, std::size_t N>
QString textOf(const std::array<const char*, N>& texts, Enum value) {
    return QString::fromLatin1(texts.at(static_cast<std::size_t>(value)));
}

}  // namespace tarnwell::enum_json_texts
