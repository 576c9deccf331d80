/*
 * Reads numbers with or without digit grouping and writes them through a formatter supplied later;
 * the inherited hasChanged compares formatted texts, so it needs the formatter as soon as either
 * side has a value.
 */
#include "quillmere/src/registry/converters/number_value_converter.h"

#include <stdexcept>

#include "quillmere/src/functions/number_reading.h"

namespace quillmere {

void NumberValueConverter::setFormatter(Formatter formatter, bool groupsDigits) {
    if (formatter_) {
        throw std::logic_error("The number format of a number converter is set once");
    }
    formatter_ = std::move(formatter);
    groupsDigits_ = groupsDigits;
}

NumberValueConverter::Optional NumberValueConverter::parseValue(const QString& written) const {
    // With grouping, "1,234.5" becomes "1234.5"; commas are dropped wherever they stand, so "1,2"
    // reads as 12.
    const QString text = groupsDigits_ ? QString(written).remove(QLatin1Char(',')) : written;
    // Tried before the decimal reading so that a whole number is kept as a qint64 and not as a
    // double.
    if (const std::optional<qint64> whole = NumberReading::readInteger(text)) {
        return Number(*whole);
    }
    if (const std::optional<double> decimal = NumberReading::readReal(text)) {
        return Number(*decimal);
    }
    return std::nullopt;
}

QString NumberValueConverter::valueAsString(const Optional& value) const {
    if (!value) {
        return {};
    }
    if (!formatter_) {
        throw std::logic_error("A number converter formats numbers only once it has a format");
    }
    return formatter_(*value);
}

}  // namespace quillmere
