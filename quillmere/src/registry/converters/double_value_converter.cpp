/*
 * Leaves both directions to shared code: NumberReading reads the text, and a temporary Value
 * supplies the text form of the double.
 */
#include "quillmere/src/registry/converters/double_value_converter.h"

#include "quillmere/src/functions/number_reading.h"

namespace quillmere {

DoubleValueConverter::Optional DoubleValueConverter::parseValue(const QString& text) const {
    return NumberReading::readReal(text);
}

QString DoubleValueConverter::valueAsString(const Optional& value) const {
    return value ? Value(*value).toText() : QString();
}

}  // namespace quillmere
