#pragma once

#include <QString>
#include <concepts>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>
#include <vector>

#include "quillmere/src/core/date_time.h"
#include "quillmere/src/core/time_of_day.h"
#include "quillmere/src/core/value_map.h"
#include "quillmere/src/core/value_object.h"

namespace quillmere {

using ValueList = std::vector<Value>;

// One value of the value store and of stored answers: null, boolean, whole number, decimal
// number (5.0 is not 5), text, list, map, date-time, time of day, or a typed object.
//
// A date-time or time of day revived from stored text keeps that text: readers that expect text
// get it back unchanged, and the serialiser writes it as it was read.
//
// A value of any depth is destroyed without recursion; copying and comparing recurse, which the
// nesting limit of outside input keeps shallow.
class Value {
public:
    enum class Kind {
        null,
        boolean,
        integer,
        decimal,
        text,
        list,
        map,
        dateTime,
        timeOfDay,
        object
    };
    using Object = std::shared_ptr<const ValueObject>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool value) : data_(value) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Value(Integer value)
        : data_(static_cast<qint64>(value)) {}
    Value(double value) : data_(value) {}
    Value(QString value) : data_(std::move(value)) {}
    Value(const char* utf8) : data_(QString::fromUtf8(utf8)) {}
    Value(ValueList value);
    Value(ValueMap value);
    Value(DateTime value) : data_(value) {}
    Value(TimeOfDay value) : data_(value) {}
    Value(Object value);
    Value(const Value& other) = default;
    Value(Value&& other) noexcept = default;
    Value& operator=(const Value& other) = default;
    Value& operator=(Value&& other) noexcept = default;
    ~Value();

    template <std::derived_from<ValueObject> T>
    static Value of(T object) {
        return Value(Object(std::make_shared<const T>(std::move(object))));
    }
    static Value revived(QString text, DateTime value);
    static Value revived(QString text, TimeOfDay value);
    // The JSON value as it is, without revival. Lists and maps nested deeper than
    // NestingLimit::kMaxDepth throw NestingTooDeep.
    static Value fromJson(const nlohmann::ordered_json& json);

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::null; }

    const bool* asBool() const { return std::get_if<bool>(&data_); }
    const qint64* asInteger() const { return std::get_if<qint64>(&data_); }
    const double* asDecimal() const { return std::get_if<double>(&data_); }
    // A text, or the text a revived value was read from.
    const QString* asText() const;
    const ValueList* asList() const { return std::get_if<ValueList>(&data_); }
    ValueList* asList() { return std::get_if<ValueList>(&data_); }
    const ValueMap* asMap() const { return std::get_if<ValueMap>(&data_); }
    ValueMap* asMap() { return std::get_if<ValueMap>(&data_); }
    const DateTime* asDateTime() const { return std::get_if<DateTime>(&data_); }
    const TimeOfDay* asTimeOfDay() const { return std::get_if<TimeOfDay>(&data_); }
    const ValueObject* asObject() const;
    template <typename T>
    const T* as() const {
        return dynamic_cast<const T*>(asObject());
    }
    // The typed object itself, shared with this value; null for anything else.
    template <typename T>
    std::shared_ptr<const T> shared() const {
        const Object* object = std::get_if<Object>(&data_);
        return object ? std::dynamic_pointer_cast<const T>(*object) : nullptr;
    }
    // The stored text a date-time or time of day was revived from, or none.
    const QString* revivedFrom() const { return revivedFrom_ ? &*revivedFrom_ : nullptr; }

    // The plain text form: texts as they are, numbers in decimal (5.0 keeps its fraction),
    // "null", lists as [a, b] and maps as {k: v}.
    QString toText() const;

    // Objects decide for themselves (an option selection also equals its value's text); maps
    // compare without regard to order; revived values compare by what they were revived to.
    friend bool operator==(const Value& left, const Value& right);

private:
    static Value fromJson(const nlohmann::ordered_json& json, int depth);
    // Moves the members that are lists or maps with members of their own into the list.
    void detachNested(std::vector<Value>& detached);

    std::variant<std::monostate, bool, qint64, double, QString, ValueList, ValueMap, DateTime,
                 TimeOfDay, Object>
        data_;
    std::optional<QString> revivedFrom_;
};

// The value of an optional answer part: none when it is absent.
template <typename T>
Value optionalValue(const std::optional<T>& value) {
    return value ? Value(*value) : Value();
}

}  // namespace quillmere
