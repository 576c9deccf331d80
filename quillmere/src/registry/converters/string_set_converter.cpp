/*
 * Converts stored values and JSON text into a set of texts and back; a stored list and a decoded
 * JSON array both pass through textsOf, so duplicates collapse in the same way.
 */
#include "quillmere/src/registry/converters/string_set_converter.h"

#include "quillmere/src/registry/converters/set_change_rule.h"
#include "quillmere/src/serialisation/serialiser.h"

namespace quillmere {

namespace {

StringSet textsOf(const ValueList& list) {
    StringSet texts;
    for (const Value& element : list) {
        texts.insert(element.toText());
    }
    return texts;
}

}  // namespace

StringSetConverter::Optional StringSetConverter::from(const Value& value) const {
    if (const ValueList* list = value.asList()) {
        return textsOf(*list);
    }
    return PropertyValueConverter::from(value);
}

StringSetConverter::Optional StringSetConverter::parseValue(const QString& text) const {
    const std::optional<Value> decoded = Serialiser::deSerialize(text, false);
    // Text that decodes to something other than an array, such as an object, gives no value
    // instead of a set with one member.
    if (!decoded || !decoded->asList()) {
        return std::nullopt;
    }
    return textsOf(*decoded->asList());
}

QString StringSetConverter::valueAsString(const Optional& value) const {
    return value ? Serialiser::serialize(*value->jsonForm()) : QString();
}

bool StringSetConverter::hasChanged(const Optional& stored, const Optional& next) const {
    return setHasChanged(stored, next);
}

}  // namespace quillmere
