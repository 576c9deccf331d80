#pragma once

#include <optional>

#include "quillmere/src/models/property_entries/property_entry_base.h"
#include "quillmere/src/models/property_entries/property_value_reader.h"

namespace quillmere {

// The reading of one setting from an element's args: a value of the type as it is, a value of
// another type converted by the kind, and the default when the value is absent (or null) or
// cannot be converted. Used as it is for callbacks and controllers that code hands in, which
// are not converted.
template <typename T>
class PropertyEntry : public PropertyEntryBase {
public:
    using ValueType = T;

    explicit PropertyEntry(QString name, std::optional<T> defaultValue = std::nullopt)
        : PropertyEntryBase(std::move(name)), defaultValue_(std::move(defaultValue)) {}

    const std::optional<T>& defaultValue() const { return defaultValue_; }

    virtual std::optional<T> valueOrDefault(const Value& value) const {
        if (value.isNull()) {
            return defaultValue_;
        }
        if (std::optional<T> typed = PropertyValueReader<T>::read(value)) {
            return typed;
        }
        if (std::optional<T> converted = checkValueOtherTypes(value)) {
            return converted;
        }
        return defaultValue_;
    }

    // The kind's conversion of a value of another type; none at the base.
    virtual std::optional<T> checkValueOtherTypes(const Value&) const { return std::nullopt; }

    virtual std::optional<T> pullValueFromMap(const ValueMap& args) const {
        const Value* member = args.find(name());
        return valueOrDefault(member ? *member : Value());
    }

    bool hasDefault() const final { return defaultValue_.has_value(); }
    std::any defaultAsAny() const final { return toAny(defaultValue_); }
    std::any pullAnyFromMap(const ValueMap& args) const final {
        return toAny(pullValueFromMap(args));
    }

private:
    static std::any toAny(const std::optional<T>& value) {
        return value ? std::any(*value) : std::any();
    }

    std::optional<T> defaultValue_;
};

}  // namespace quillmere
