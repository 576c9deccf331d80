/*
 * Turns numeric text into doubles and 64-bit integers, giving none for text of another form. Reals
 * must match a pattern before Qt converts them, so the pattern decides what counts as a number,
 * and the wider reading tries the non-finite names only when that fails. Integers are split by
 * hand into sign, base and digits, and the magnitude is converted unsigned before the sign is
 * applied.
 */
#include "quillmere/src/validators/number_text.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace quillmere {

namespace {

const QRegularExpression& realPattern() {
    // At least one digit must stand beside the point: "5." and ".5" match, "." does not.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^[+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?$)"));
    return pattern;
}

// Names are matched with their case: "-Infinity" gives negative infinity, "infinity" gives none.
std::optional<double> nonFinite(const QString& text) {
    const bool negative = text.startsWith(QLatin1Char('-'));
    const bool signed_ = negative || text.startsWith(QLatin1Char('+'));
    const QStringView name = QStringView(text).mid(signed_ ? 1 : 0);
    if (name == QLatin1String("NaN")) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (name == QLatin1String("Infinity")) {
        const double infinity = std::numeric_limits<double>::infinity();
        return negative ? -infinity : infinity;
    }
    return std::nullopt;
}

bool isDigitOfBase(QChar c, int base) {
    const char16_t unit = c.unicode();
    const bool decimal = unit >= u'0' && unit <= u'9';
    if (base == 10) {
        return decimal;
    }
    return decimal || (unit >= u'a' && unit <= u'f') || (unit >= u'A' && unit <= u'F');
}

}  // namespace

std::optional<double> NumberText::readReal(const QString& text) {
    const QString trimmed = text.trimmed();
    if (!realPattern().match(trimmed).hasMatch()) {
        return std::nullopt;
    }
    // The C locale gives an infinity or zero with ok false when the number is out of range,
    // which is the reading wanted here.
    bool ok = false;
    return QLocale::c().toDouble(trimmed, &ok);
}

std::optional<double> NumberText::readDouble(const QString& text) {
    if (std::optional<double> real = readReal(text)) {
        return real;
    }
    return nonFinite(text.trimmed());
}

std::optional<qint64> NumberText::readInteger(const QString& text) {
    QStringView digits = QStringView(text).trimmed();
    bool negative = false;
    if (digits.startsWith(QLatin1Char('-')) || digits.startsWith(QLatin1Char('+'))) {
        negative = digits.front() == QLatin1Char('-');
        digits = digits.mid(1);
    }
    int base = 10;
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        digits = digits.mid(2);
    }
    // The empty check catches "-" and "0x", which have nothing left once sign and prefix are cut
    // off.
    if (digits.isEmpty()
        || !std::ranges::all_of(digits, [base](QChar c) { return isDigitOfBase(c, base); })) {
        return std::nullopt;
    }
    bool ok = false;
    const qulonglong magnitude = digits.toULongLong(&ok, base);
    const auto largest = static_cast<qulonglong>(std::numeric_limits<qint64>::max());
    // The negative side reaches one further: 9223372036854775808 is accepted only after a minus
    // sign.
    if (!ok || magnitude > largest + (negative ? 1 : 0)) {
        return std::nullopt;
    }
    if (negative) {
        // The smallest value is returned directly, because its magnitude does not fit qint64 and
        // so cannot be cast and then negated.
        return magnitude == largest + 1 ? std::numeric_limits<qint64>::min()
                                        : -static_cast<qint64>(magnitude);
    }
    return static_cast<qint64>(magnitude);
}

}  // namespace quillmere
