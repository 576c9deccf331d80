#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "quillmere/src/core/value.h"

namespace quillmere {

// The answer codec: values to JSON text and back. The application also encodes its request
// bodies and other stored JSON with it.
class Serialiser {
public:
    // JSON text of any value: date-times as ISO 8601 text, times of day as "9:5", typed objects
    // by their JSON form; revived values as the text they were read from. A value without a JSON
    // form throws UnsupportedValueException; lists and maps nested deeper than
    // NestingLimit::kMaxDepth throw NestingTooDeep.
    static QString serialize(const Value& value);
    // The JSON value that serialize writes out.
    static nlohmann::ordered_json toJson(const Value& value);

    // The JSON object in the text, revived; defaultMap (else an empty map) when the text is
    // empty, not JSON, or JSON but not an object. JSON nested deeper than
    // NestingLimit::kMaxDepth is refused like text that is not JSON.
    static ValueMap deSerializeData(const QString& text,
                                    std::optional<ValueMap> defaultMap = std::nullopt);
    // The JSON value in the text, revived when convertTimes is set; none for empty text, text
    // that is not JSON, and JSON nested deeper than NestingLimit::kMaxDepth.
    static std::optional<Value> deSerialize(const QString& text, bool convertTimes = true);

private:
    // depth: the levels of lists and maps around the value.
    static nlohmann::ordered_json encode(const Value& value, int depth);
    static nlohmann::ordered_json customEncoding(const ValueObject& object, int depth);
    static std::optional<Value> decode(const QString& text, bool convertTimes);
};

}  // namespace quillmere
