#pragma once

#include <concepts>
#include <optional>

#include "quillmere/src/models/property_entries/held_value.h"
#include "quillmere/src/registry/converters/stored_value.h"

namespace quillmere {

template <typename T>
concept ValueModelType = std::same_as<T, QString> || std::same_as<T, bool> || std::
    same_as<T, qint64> || std::same_as<T, double> || std::same_as<T, DateTime> || std::same_as<
        T, TimeOfDay> || std::same_as<T, Value>;

// Whether a value already is of a setting's type, and that value if so. Types of the value
// model are read as the value store reads them; any other type only from a HeldValue.
template <typename T>
struct PropertyValueReader {
    static std::optional<T> read(const Value& value) {
        const auto* held = value.as<HeldValue<T>>();
        return held ? std::optional<T>(held->value()) : std::nullopt;
    }
};

template <ValueModelType T>
struct PropertyValueReader<T> {
    static std::optional<T> read(const Value& value) { return StoredValue<T>::read(value); }
};

}  // namespace quillmere
