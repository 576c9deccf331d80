/*
 * Reads a date-time with DateTime's own parser and turns to the lenient en_NZ reader only when
 * that gives none, so a text both accept keeps the first reading.
 */
#include "quillmere/src/registry/converters/date_time_value_converter.h"

#include "quillmere/src/core/lenient_date_reader.h"

namespace quillmere {

DateTimeValueConverter::Optional DateTimeValueConverter::parseValue(const QString& text) const {
    if (Optional dateTime = DateTime::tryParse(text)) {
        return dateTime;
    }
    return LenientDateReader::readEnNz(text);
}

QString DateTimeValueConverter::valueAsString(const Optional& value) const {
    return value ? value->toIso8601String() : QString();
}

}  // namespace quillmere
