#pragma once

#include <QString>
#include <optional>

#include "quillmere/src/registry/converters/stored_value.h"

namespace quillmere {

// Per value type of the registers: the reading of a stored value, its text form, and whether a
// new value differs from the stored one, which is what limits writes to real changes.
template <typename T>
class PropertyValueConverter {
public:
    using Optional = std::optional<T>;

    virtual ~PropertyValueConverter() = default;

    // A value that already is a T as it is; a text read with parseValue; else none.
    virtual Optional from(const Value& value) const {
        if (Optional typed = StoredValue<T>::read(value)) {
            return typed;
        }
        if (const QString* text = value.asText()) {
            return parseValue(*text);
        }
        return std::nullopt;
    }
    virtual Optional parseValue(const QString& text) const = 0;
    // None gives the empty text.
    virtual QString valueAsString(const Optional& value) const = 0;
    // The text forms differ.
    virtual bool hasChanged(const Optional& stored, const Optional& next) const {
        return valueAsString(stored) != valueAsString(next);
    }
    bool isNotEmpty(const Optional& value) const { return !valueAsString(value).isEmpty(); }

    // How a value of the type is kept in the store.
    Value toValue(const T& value) const { return StoredValue<T>::of(value); }
};

}  // namespace quillmere
