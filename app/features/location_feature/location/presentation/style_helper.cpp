/*
 * Turns colour texts into colours by normalising the text, parsing it strictly as hexadecimal and
 * keeping the low 32 bits.
 */
#include "features/location_feature/location/presentation/style_helper.h"

namespace tarnwell {

namespace {

// At most a 64-bit number, as the colour texts' readers elsewhere take them.
constexpr qsizetype kLargestDigitCount = 16;

// Expects upper-case digits, which colorFromHex provides; a lower-case letter gives no number.
std::optional<quint64> hexadecimalNumber(const QString& digits) {
    if (digits.isEmpty() || digits.size() > kLargestDigitCount) {
        return std::nullopt;
    }
    quint64 number = 0;
    for (const QChar digit : digits) {
        quint64 value = 0;
        if (digit >= u'0' && digit <= u'9') {
            value = digit.unicode() - u'0';
        } else if (digit >= u'A' && digit <= u'F') {
            value = digit.unicode() - u'A' + 10;
        } else {
            return std::nullopt;
        }
        // Four bits a digit, so the 16 allowed digits just fill 64 bits. "1A" goes from 1 to 1 *
        // 16 + 10 = 26.
        number = number << 4 | value;
    }
    return number;
}

}  // namespace

QColor StyleHelper::colorFromHex(const std::optional<QString>& text) {
    if (!text) {
        return QColor::fromRgba(kFallbackColor);
    }
    QString digits = text->toUpper().remove(u'#');
    if (digits.size() == 6) {
        digits.prepend(QStringLiteral("FF"));
    }
    const std::optional<quint64> number = hexadecimalNumber(digits);
    if (!number) {
        return QColor::fromRgba(kFallbackColor);
    }
    // "#2196f3" arrives here as FF2196F3, and "1FF000000" loses its leading 1 to become opaque
    // black.
    return QColor::fromRgba(QRgb(*number & 0xFFFFFFFFu));
}

}  // namespace tarnwell
