/*
 * Turns a text such as -1D into a signed amount and a unit letter, or into nothing when the text
 * has another form.
 */
#include "quillmere/src/arg_processors/time_offset.h"

#include <QRegularExpression>

namespace quillmere {

std::optional<TimeOffset> TimeOffset::read(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral(R"(^([+-])?(\d+)([YMDHNS])$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    bool fits = false;
    const qint64 amount = match.captured(2).toLongLong(&fits);
    // Digits beyond 64 bits fail the conversion; 100000 still passes, 100001 does not.
    if (!fits || amount > kLargestAmount) {
        return std::nullopt;
    }
    const qint64 sign = match.captured(1) == QLatin1String("-") ? -1 : 1;
    return TimeOffset{sign * amount, match.captured(3).at(0).toLatin1()};
}

}  // namespace quillmere
