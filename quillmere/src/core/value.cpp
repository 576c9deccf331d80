/*
 * Builds, takes apart, compares and prints the variant that holds one value. The variant's index
 * doubles as the kind, so the enum and the variant's alternatives must stay in the same order. A
 * revived value carries its source text beside the payload: asText and toText answer from the
 * text, while kind and equality look at the payload. Reading JSON, printing and comparing recurse
 * through nested lists and maps; destruction uses a work list instead.
 */
#include "quillmere/src/core/value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "quillmere/src/core/decimal_text.h"
#include "quillmere/src/core/nesting_limit.h"

namespace quillmere {

namespace {

template <typename Range, typename Format>
QString joined(const Range& range, Format format) {
    QStringList parts;
    for (const auto& element : range) {
        parts << format(element);
    }
    return parts.join(QStringLiteral(", "));
}

// Kinds must match first, so the whole number 5 and the decimal 5.0 differ, and the dereferences
// below rely on that check. Lists and maps compare their members with the operator== of Value,
// which leads back here for nested ones.
bool sameKindAndPayload(const Value& left, const Value& right) {
    if (left.kind() != right.kind()) {
        return false;
    }
    switch (left.kind()) {
        case Value::Kind::null:
            return true;
        case Value::Kind::boolean:
            return *left.asBool() == *right.asBool();
        case Value::Kind::integer:
            return *left.asInteger() == *right.asInteger();
        case Value::Kind::decimal:
            return *left.asDecimal() == *right.asDecimal();
        case Value::Kind::text:
            return *left.asText() == *right.asText();
        case Value::Kind::list:
            return *left.asList() == *right.asList();
        case Value::Kind::map:
            return *left.asMap() == *right.asMap();
        case Value::Kind::dateTime:
            return *left.asDateTime() == *right.asDateTime();
        case Value::Kind::timeOfDay:
            return *left.asTimeOfDay() == *right.asTimeOfDay();
        // operator== hands objects to their own equals before it gets here.
        case Value::Kind::object:
            return false;
    }
    return false;
}

// An empty list or map has nothing below it, so its destructor ends there and it need not be
// queued.
bool holdsMembers(const Value& value) {
    if (const ValueList* list = value.asList()) {
        return !list->empty();
    }
    const ValueMap* map = value.asMap();
    return map && !map->isEmpty();
}

}  // namespace

Value::Value(ValueList value) : data_(std::move(value)) {
}

Value::Value(ValueMap value) : data_(std::move(value)) {
}

// An empty pointer makes a null value instead of an object without content, as toText uses the
// object without a check.
Value::Value(Object value) {
    if (value) {
        data_ = std::move(value);
    }
}

Value::~Value() {
    // A member is destroyed only once its own nested members are detached, so no destructor
    // recurses further than one level.
    std::vector<Value> detached;
    // For [[1, [2]]] the first call queues [1, [2]]. The loop takes that out, queues [2] and
    // destroys what is left, [1, null], which is flat; [2] follows in the next round.
    detachNested(detached);
    while (!detached.empty()) {
        // Moved out before the pop, as detachNested pushes onto the same vector and may reallocate
        // it.
        Value next = std::move(detached.back());
        detached.pop_back();
        next.detachNested(detached);
    }
}

void Value::detachNested(std::vector<Value>& detached) {
    const auto detach = [&detached](Value& member) {
        if (holdsMembers(member)) {
            // The null left behind keeps the container's size, so the loops below can go on
            // walking it.
            detached.push_back(std::exchange(member, Value()));
        }
    };
    if (ValueList* list = asList()) {
        for (Value& element : *list) {
            detach(element);
        }
    } else if (ValueMap* map = asMap()) {
        for (ValueMap::Entry& entry : map->entries_) {
            detach(entry.second);
        }
    }
}

Value Value::revived(QString text, DateTime value) {
    Value result(value);
    result.revivedFrom_ = std::move(text);
    return result;
}

Value Value::revived(QString text, TimeOfDay value) {
    Value result(value);
    result.revivedFrom_ = std::move(text);
    return result;
}

Value Value::fromJson(const nlohmann::ordered_json& json) {
    return fromJson(json, 0);
}

// depth: the levels of lists and maps around the JSON value.
Value Value::fromJson(const nlohmann::ordered_json& json, int depth) {
    using Type = nlohmann::ordered_json::value_t;
    switch (json.type()) {
        case Type::boolean:
            return json.get<bool>();
        case Type::number_integer:
            return json.get<qint64>();
        case Type::number_unsigned: {
            const auto number = json.get<std::uint64_t>();
            // Beyond 9223372036854775807 a number no longer fits qint64 and becomes a decimal,
            // which can lose its last digits: 9223372036854775809 becomes 9223372036854775808.
            if (number > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) {
                return static_cast<double>(number);
            }
            return static_cast<qint64>(number);
        }
        case Type::number_float:
            return json.get<double>();
        case Type::string:
            return QString::fromStdString(json.get<std::string>());
        case Type::array: {
            // Checked before the members are read, so input that is too deep stops the recursion
            // instead of going one level further. The outermost array or object counts as level 1.
            NestingLimit::require(depth + 1);
            ValueList list;
            list.reserve(json.size());
            for (const auto& element : json) {
                list.push_back(fromJson(element, depth + 1));
            }
            return list;
        }
        case Type::object: {
            NestingLimit::require(depth + 1);
            ValueMap map;
            for (const auto& [key, member] : json.items()) {
                map.insert(QString::fromStdString(key), fromJson(member, depth + 1));
            }
            return map;
        }
        // JSON null ends up here, as do binary and discarded values.
        default:
            return {};
    }
}

const QString* Value::asText() const {
    // Must come before the look at the variant, which holds a date-time or time of day for a
    // revived value and would give no text.
    if (revivedFrom_) {
        return &*revivedFrom_;
    }
    return std::get_if<QString>(&data_);
}

// Null for the other kinds. The template as() passes that on to dynamic_cast, which turns null
// into null, so it needs no check of the kind.
const ValueObject* Value::asObject() const {
    const Object* object = std::get_if<Object>(&data_);
    return object ? object->get() : nullptr;
}

QString Value::toText() const {
    if (revivedFrom_) {
        return *revivedFrom_;
    }
    switch (kind()) {
        case Kind::null:
            return QStringLiteral("null");
        case Kind::boolean:
            return *asBool() ? QStringLiteral("true") : QStringLiteral("false");
        case Kind::integer:
            return QString::number(*asInteger());
        case Kind::decimal:
            return decimalText(*asDecimal());
        case Kind::text:
            return *asText();
        case Kind::list:
            return QLatin1Char('[') + joined(*asList(), [](const Value& v) { return v.toText(); })
                   + QLatin1Char(']');
        case Kind::map:
            return QLatin1Char('{')
                   + joined(*asMap(),
                            [](const ValueMap::Entry& entry) {
                                return entry.first + QStringLiteral(": ") + entry.second.toText();
                            })
                   + QLatin1Char('}');
        case Kind::dateTime:
            return asDateTime()->toString();
        case Kind::timeOfDay:
            return asTimeOfDay()->toString();
        case Kind::object:
            return asObject()->toString();
    }
    return {};
}

// An object on either side decides, the left one when both are objects. This comes before the
// comparison of kinds, which would rule out an object being equal to a plain value such as a text.
bool operator==(const Value& left, const Value& right) {
    if (const ValueObject* object = left.asObject()) {
        return object->equals(right);
    }
    if (const ValueObject* object = right.asObject()) {
        return object->equals(left);
    }
    return sameKindAndPayload(left, right);
}

}  // namespace quillmere
