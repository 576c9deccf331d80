#pragma once

#include <concepts>
#include <optional>
#include <utility>

namespace tarnwell {

// One column of a companion: absent (left to the table's default or untouched by an update),
// or present with a value. A nullable column is a Value of an optional, so null is present too.
template <typename T>
class Value {
public:
    Value() = default;
    // A present value; anything T is made from reads naturally (a text for an optional text).
    template <typename U>
    requires std::constructible_from<T, U&&> Value(U&& value)
        : value_(T(std::forward<U>(value))) {}  // NOLINT: implicit on purpose

    static Value absent() { return Value(); }

    bool present() const { return value_.has_value(); }
    const T& value() const { return *value_; }

    bool operator==(const Value&) const = default;

private:
    std::optional<T> value_;
};

}  // namespace tarnwell
