#pragma once

#include <optional>
#include <variant>

#include "quillmere/src/core/value.h"

namespace quillmere {

// A number that is either whole or decimal, as number questions hold them.
class Number {
public:
    Number(qint64 whole) : value_(whole) {}
    Number(double decimal) : value_(decimal) {}

    // A whole or decimal value; none for anything else.
    static std::optional<Number> from(const Value& value) {
        if (const qint64* whole = value.asInteger()) {
            return Number(*whole);
        }
        if (const double* decimal = value.asDecimal()) {
            return Number(*decimal);
        }
        return std::nullopt;
    }

    bool isWhole() const { return std::holds_alternative<qint64>(value_); }
    qint64 whole() const { return std::get<qint64>(value_); }
    double toDouble() const {
        return isWhole() ? static_cast<double>(whole()) : std::get<double>(value_);
    }
    Value toValue() const { return isWhole() ? Value(whole()) : Value(std::get<double>(value_)); }

    bool operator==(const Number&) const = default;

private:
    std::variant<qint64, double> value_;
};

}  // namespace quillmere
