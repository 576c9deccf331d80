/*
 * Turns a value into text for messages, picking the conversion at compile time from the value's
 * type. A type's own toString() comes first, and a type that fits no branch yields a fixed
 * placeholder instead of a compile error.
 */
#pragma once

#include <QString>
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>

namespace tarnwell {

// "Nothing" as a value, for results that carry no content.
struct Unit {
    bool operator==(const Unit&) const = default;
};
inline constexpr Unit unit{};

template <typename T>
concept HasToString = requires(const T& value) {
    { value.toString() } -> std::convertible_to<QString>;
};

// The text form of a value, as messages about it show it.
template <typename T>
QString textForm(const T& value) {
    if constexpr (HasToString<T>) {
        return value.toString();
    } else if constexpr (std::is_same_v<T, QString>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return QString::fromStdString(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool counts as arithmetic too, so this branch must stay above the one for numbers; below
        // it, true would come out as "1".
        return value ? QStringLiteral("true") : QStringLiteral("false");
    } else if constexpr (std::is_arithmetic_v<T>) {
        return QString::number(value);
    } else if constexpr (std::is_same_v<T, Unit>) {
        return QStringLiteral("()");
    } else if constexpr (requires {
                             value.has_value();
                             *value;
                         }) {
        // Calls itself for the content: an optional<int> holding 5 gives "5", an empty one "null".
        return value.has_value() ? textForm(*value) : QStringLiteral("null");
    } else {
        return QStringLiteral("<value>");
    }
}

}  // namespace tarnwell
