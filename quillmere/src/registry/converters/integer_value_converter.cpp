/*
 * Reads whole numbers in two steps, first the form and then the range, and writes them as decimal
 * digits.
 */
#include "quillmere/src/registry/converters/integer_value_converter.h"

#include "quillmere/src/serialisation/value_reviver.h"

namespace quillmere {

IntegerValueConverter::Optional IntegerValueConverter::parseValue(const QString& text) const {
    if (!ValueReviver::isWholeNumber(text)) {
        return std::nullopt;
    }
    bool fits = false;
    // Digits alone can still overflow: 9223372036854775808 is one above the largest qint64, so
    // fits stays false.
    const qint64 number = text.trimmed().toLongLong(&fits);
    return fits ? Optional(number) : std::nullopt;
}

QString IntegerValueConverter::valueAsString(const Optional& value) const {
    return value ? QString::number(*value) : QString();
}

}  // namespace quillmere
