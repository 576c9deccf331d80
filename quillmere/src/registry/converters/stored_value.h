#pragma once

#include <QString>
#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>

#include "quillmere/src/core/number.h"
#include "quillmere/src/core/value.h"

namespace quillmere {

// How a value type of the registers is found in the store and put there. read gives the value
// only when the stored value already is one; converters take other shapes.
template <typename T>
struct StoredValue;

template <>
struct StoredValue<QString> {
    // Revived date-times and times of day give back the text they were read from.
    static std::optional<QString> read(const Value& value) {
        const QString* text = value.asText();
        return text ? std::optional<QString>(*text) : std::nullopt;
    }
    static Value of(const QString& value) { return value; }
};

template <>
struct StoredValue<bool> {
    static std::optional<bool> read(const Value& value) {
        const bool* flag = value.asBool();
        return flag ? std::optional<bool>(*flag) : std::nullopt;
    }
    static Value of(bool value) { return value; }
};

template <>
struct StoredValue<qint64> {
    static std::optional<qint64> read(const Value& value) {
        const qint64* number = value.asInteger();
        return number ? std::optional<qint64>(*number) : std::nullopt;
    }
    static Value of(qint64 value) { return value; }
};

template <>
struct StoredValue<double> {
    static std::optional<double> read(const Value& value) {
        const double* number = value.asDecimal();
        return number ? std::optional<double>(*number) : std::nullopt;
    }
    static Value of(double value) { return value; }
};

template <>
struct StoredValue<DateTime> {
    static std::optional<DateTime> read(const Value& value) {
        const DateTime* dateTime = value.asDateTime();
        return dateTime ? std::optional<DateTime>(*dateTime) : std::nullopt;
    }
    static Value of(const DateTime& value) { return value; }
};

template <>
struct StoredValue<TimeOfDay> {
    static std::optional<TimeOfDay> read(const Value& value) {
        const TimeOfDay* time = value.asTimeOfDay();
        return time ? std::optional<TimeOfDay>(*time) : std::nullopt;
    }
    static Value of(const TimeOfDay& value) { return value; }
};

template <>
struct StoredValue<Number> {
    static std::optional<Number> read(const Value& value) { return Number::from(value); }
    static Value of(const Number& value) { return value.toValue(); }
};

// Any value: whatever is stored.
template <>
struct StoredValue<Value> {
    static std::optional<Value> read(const Value& value) {
        return value.isNull() ? std::nullopt : std::optional<Value>(value);
    }
    static Value of(const Value& value) { return value; }
};

// A typed object by value: a copy of the stored one.
template <std::derived_from<ValueObject> T>
struct StoredValue<T> {
    static std::optional<T> read(const Value& value) {
        const T* object = value.as<T>();
        return object ? std::optional<T>(*object) : std::nullopt;
    }
    static Value of(const T& value) { return Value::of(value); }
};

// A typed object kept by reference, such as an answer model of several kinds.
template <std::derived_from<ValueObject> T>
struct StoredValue<std::shared_ptr<const T>> {
    static std::optional<std::shared_ptr<const T>> read(const Value& value) {
        std::shared_ptr<const T> object = value.shared<T>();
        return object ? std::optional(std::move(object)) : std::nullopt;
    }
    static Value of(const std::shared_ptr<const T>& value) { return Value(Value::Object(value)); }
};

// A model that changes in place while the store holds it (the repeater model): the store and
// its readers share the one object.
template <std::derived_from<ValueObject> T>
requires(!std::is_const_v<T>) struct StoredValue<std::shared_ptr<T>> {
    static std::optional<std::shared_ptr<T>> read(const Value& value) {
        std::shared_ptr<const T> object = value.shared<T>();
        return object ? std::optional(std::const_pointer_cast<T>(std::move(object))) : std::nullopt;
    }
    static Value of(const std::shared_ptr<T>& value) { return Value(Value::Object(value)); }
};

}  // namespace quillmere
