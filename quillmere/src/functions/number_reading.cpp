/*
 * Reads text as an integer if it can and as a double otherwise, reporting failure by an empty
 * optional. Anchored patterns check the spelling of digits before Qt converts them, so trailing
 * characters are refused. The patterns are compiled once and shared by later calls.
 */
#include "quillmere/src/functions/number_reading.h"

#include <QRegularExpression>
#include <limits>

namespace quillmere {

namespace {

const QRegularExpression& integerPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^([+-]?)(?:0[xX]([0-9A-Fa-f]+)|(\d+))$)"));
    return pattern;
}

const QRegularExpression& realNumberPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?$)"));
    return pattern;
}

}  // namespace

std::optional<qint64> NumberReading::readInteger(const QString& text) {
    const QRegularExpressionMatch match = integerPattern().match(text.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const bool negative = match.captured(1) == QLatin1String("-");
    const bool hex = match.capturedLength(2) > 0;
    bool fits = false;
    const quint64 magnitude =
        hex ? match.captured(2).toULongLong(&fits, 16) : match.captured(3).toULongLong(&fits, 10);
    constexpr quint64 kLargest = std::numeric_limits<qint64>::max();
    // The negative side reaches one further: 9223372036854775808 is refused, but with a minus sign
    // it is the smallest qint64.
    if (!fits || magnitude > kLargest + (negative ? 1 : 0)) {
        return std::nullopt;
    }
    // Subtracting in unsigned arithmetic wraps instead of overflowing; negating a signed value
    // could not produce the smallest qint64.
    return negative ? static_cast<qint64>(0 - magnitude) : static_cast<qint64>(magnitude);
}

std::optional<double> NumberReading::readReal(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed == QLatin1String("NaN")) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // The pattern below accepts only digit forms, so the infinities are matched by name first.
    for (const QLatin1String sign : {QLatin1String(""), QLatin1String("+"), QLatin1String("-")}) {
        if (trimmed == sign + QLatin1String("Infinity")) {
            return sign == QLatin1String("-") ? -std::numeric_limits<double>::infinity()
                                              : std::numeric_limits<double>::infinity();
        }
    }
    if (!realNumberPattern().match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    return trimmed.toDouble();
}

std::optional<Value> NumberReading::readNumber(const QString& text) {
    // Tried first so that "42" stays an integer and "0x10" gives 16. "1e3" and decimal integers
    // too large for qint64 fall through to a double, while oversized hexadecimal gives none.
    if (const std::optional<qint64> whole = readInteger(text)) {
        return Value(*whole);
    }
    if (const std::optional<double> real = readReal(text)) {
        return Value(*real);
    }
    return std::nullopt;
}

}  // namespace quillmere
