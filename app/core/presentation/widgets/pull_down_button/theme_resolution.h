#pragma once

#include <QColor>
#include <QHashFunctions>
#include <optional>

namespace tarnwell {

// A theme field: the given value, else the button-wide theme's, else the default.
template <typename T>
std::optional<T> resolveField(const std::optional<T>& given, const std::optional<T>& buttonWide,
                              const std::optional<T>& fallback) {
    if (given) {
        return given;
    }
    return buttonWide ? buttonWide : fallback;
}

inline size_t optionalHash(const std::optional<QColor>& value) {
    using ::qHash;
    return value ? qHash(value->rgba()) ^ 0x9e37u : 0;
}

template <typename T>
size_t optionalHash(const std::optional<T>& value) {
    using ::qHash;
    return value ? qHash(*value) ^ 0x9e37u : 0;
}

}  // namespace tarnwell
