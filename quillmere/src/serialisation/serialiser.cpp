/*
 * Encodes values by recursion into a JSON tree that is then dumped as text, and decodes text by
 * parsing, converting to a Value and optionally reviving times. The two directions meet in revived
 * values, which carry their source text so that reading and writing again gives the same text.
 * Encoding reports trouble by throwing; decoding answers unparsable or too deeply nested text with
 * no value.
 */
#include "quillmere/src/serialisation/serialiser.h"

#include <cmath>

#include "quillmere/src/core/nesting_limit.h"
#include "quillmere/src/core/nesting_too_deep.h"
#include "quillmere/src/serialisation/unsupported_value_exception.h"
#include "quillmere/src/serialisation/value_reviver.h"

namespace quillmere {

namespace {

using Json = nlohmann::ordered_json;

Json text(const QString& value) {
    return value.toStdString();
}

QString timeOfDayText(const TimeOfDay& time) {
    return QString::number(time.hour()) + QLatin1Char(':') + QString::number(time.minute());
}

}  // namespace

QString Serialiser::serialize(const Value& value) {
    // Indent -1 keeps the text on one line. The replace handler puts U+FFFD in place of invalid
    // UTF-8, where the default handler would throw.
    return QString::fromStdString(
        toJson(value).dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json Serialiser::toJson(const Value& value) {
    return encode(value, 0);
}

Json Serialiser::encode(const Value& value, int depth) {
    // Must come before the switch, which would write the value anew by its kind: a time of day
    // read from "09:05" would go out as "9:5".
    if (const QString* source = value.revivedFrom()) {
        return text(*source);
    }
    switch (value.kind()) {
        case Value::Kind::null:
            return nullptr;
        case Value::Kind::boolean:
            return *value.asBool();
        case Value::Kind::integer:
            return *value.asInteger();
        case Value::Kind::decimal:
            // JSON has no NaN or infinity, and the library would silently write null for them.
            if (!std::isfinite(*value.asDecimal())) {
                throw UnsupportedValueException(value.toText());
            }
            return *value.asDecimal();
        case Value::Kind::text:
            return text(*value.asText());
        case Value::Kind::list: {
            // The list itself is one level more than those around it, so an outermost list is
            // checked as level 1. Checking before the loop stops the recursion before it goes
            // deeper.
            NestingLimit::require(depth + 1);
            Json array = Json::array();
            for (const Value& element : *value.asList()) {
                array.push_back(encode(element, depth + 1));
            }
            return array;
        }
        case Value::Kind::map: {
            NestingLimit::require(depth + 1);
            Json object = Json::object();
            for (const auto& [key, member] : *value.asMap()) {
                object[key.toStdString()] = encode(member, depth + 1);
            }
            return object;
        }
        case Value::Kind::dateTime:
            return text(value.asDateTime()->toIso8601String());
        case Value::Kind::timeOfDay:
            return text(timeOfDayText(*value.asTimeOfDay()));
        case Value::Kind::object:
            return customEncoding(*value.asObject(), depth);
    }
    return nullptr;
}

Json Serialiser::customEncoding(const ValueObject& object, int depth) {
    const std::optional<Value> form = object.jsonForm();
    if (!form) {
        throw UnsupportedValueException(object.toString());
    }
    // The object adds no level of its own; if its form is a list or map, encode counts that level.
    return encode(*form, depth);
}

ValueMap Serialiser::deSerializeData(const QString& text, std::optional<ValueMap> defaultMap) {
    std::optional<Value> decoded = decode(text, true);
    if (decoded) {
        if (ValueMap* map = decoded->asMap()) {
            return std::move(*map);
        }
    }
    return defaultMap ? std::move(*defaultMap) : ValueMap();
}

std::optional<Value> Serialiser::deSerialize(const QString& text, bool convertTimes) {
    return decode(text, convertTimes);
}

std::optional<Value> Serialiser::decode(const QString& text, bool convertTimes) {
    if (text.isEmpty()) {
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value.
    const Json json = Json::parse(text.toStdString(), nullptr, false);
    if (json.is_discarded()) {
        return std::nullopt;
    }
    Value value;
    try {
        value = Value::fromJson(json);
    } catch (const NestingTooDeep&) {
        return std::nullopt;
    }
    if (convertTimes) {
        return ValueReviver::reviveAll(std::move(value));
    }
    return value;
}

}  // namespace quillmere
