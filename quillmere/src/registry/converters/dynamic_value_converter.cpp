/*
 * Wraps a text in a Value without interpreting it, so parsing never gives none, even for an empty
 * text.
 */
#include "quillmere/src/registry/converters/dynamic_value_converter.h"

namespace quillmere {

DynamicValueConverter::Optional DynamicValueConverter::parseValue(const QString& text) const {
    return Value(text);
}

QString DynamicValueConverter::valueAsString(const Optional& value) const {
    return value ? value->toText() : QString();
}

}  // namespace quillmere
