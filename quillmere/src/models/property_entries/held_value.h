#pragma once

#include <QString>
#include <concepts>

#include "quillmere/src/core/value.h"
#include "quillmere/src/enums/enum_names.h"

namespace quillmere {

// A value of any C++ type carried through an element's args, for settings that code hands in
// (callbacks, controllers, modes) rather than a definition. It has no JSON form.
template <typename T>
class HeldValue final : public ValueObject {
public:
    explicit HeldValue(T value) : value_(std::move(value)) {}

    const T& value() const { return value_; }

    std::optional<Value> jsonForm() const override { return std::nullopt; }
    bool equals(const Value& other) const override {
        const auto* held = other.as<HeldValue<T>>();
        if constexpr (std::equality_comparable<T>) {
            return held && held->value_ == value_;
        } else {
            return held == this;
        }
    }
    QString toString() const override {
        if constexpr (requires { EnumNames<T>::names; }) {
            return enumToString(value_);
        } else {
            return QStringLiteral("HeldValue");
        }
    }

private:
    T value_;
};

template <typename T>
Value holdValue(T value) {
    return Value::of(HeldValue<T>(std::move(value)));
}

}  // namespace quillmere
