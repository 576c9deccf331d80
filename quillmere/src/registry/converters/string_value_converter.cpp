/*
 * Reads texts as they are and other stored values through their text form.
 */
#include "quillmere/src/registry/converters/string_value_converter.h"

namespace quillmere {

StringValueConverter::Optional StringValueConverter::from(const Value& value) const {
    if (Optional text = PropertyValueConverter::from(value)) {
        return text;
    }
    // Null has to stay no value here; otherwise its text form would pass for an answer.
    return value.isNull() ? std::nullopt : Optional(value.toText());
}

StringValueConverter::Optional StringValueConverter::parseValue(const QString& text) const {
    return text;
}

QString StringValueConverter::valueAsString(const Optional& value) const {
    return value.value_or(QString());
}

}  // namespace quillmere
