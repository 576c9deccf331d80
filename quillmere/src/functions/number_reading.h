#pragma once

#include <QString>
#include <optional>

#include "quillmere/src/core/value.h"

namespace quillmere {

// Reading a text as a number, as the engine functions do; blanks around the text are ignored.
class NumberReading {
public:
    // An optional sign, then decimal digits, or "0x" and hexadecimal digits.
    static std::optional<qint64> readInteger(const QString& text);
    // An optional sign, digits with an optional fraction or a point and a fraction, an optional
    // exponent; or NaN, Infinity.
    static std::optional<double> readReal(const QString& text);
    // An integer when it reads as one, else a real; none when neither.
    static std::optional<Value> readNumber(const QString& text);
};

}  // namespace quillmere
