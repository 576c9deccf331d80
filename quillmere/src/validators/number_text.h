#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace quillmere {

// Readings of numeric text shared by the number checks and the settings of definitions. White
// space around the number is ignored; grouping characters (a comma) make a text not a number.
class NumberText {
public:
    // Digits with an optional point and fraction, an optional exponent and an optional sign.
    // Out of range: an infinity or zero, as the text says.
    static std::optional<double> readReal(const QString& text);
    // As readReal, and also NaN and Infinity with an optional sign.
    static std::optional<double> readDouble(const QString& text);
    // An optional sign, then decimal digits or "0x" and hexadecimal digits; none when the number
    // does not fit 64 bits.
    static std::optional<qint64> readInteger(const QString& text);
};

}  // namespace quillmere
