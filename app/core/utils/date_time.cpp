/*
 * Carries instants between the engine's date-time and Qt's as a count since the epoch, so no
 * calendar fields are involved, and offers a parse that throws where tryParse answers nothing.
 */
#include "date_time.h"

#include "core/error/format_exception.h"

namespace tarnwell {

DateTime parseDateTime(const QString& text) {
    if (auto value = DateTime::tryParse(text)) {
        return *value;
    }
    throw FormatException(QStringLiteral("Invalid date format ") + text);
}

DateTime fromQDateTime(const QDateTime& value) {
    // Milliseconds become microseconds: 5 ms after the epoch is passed on as 5000.
    return DateTime::fromMicrosecondsSinceEpoch(value.toMSecsSinceEpoch() * 1000,
                                                value.timeSpec() == Qt::UTC);
}

QDateTime toQDateTime(const DateTime& value) {
    return QDateTime::fromMSecsSinceEpoch(value.millisecondsSinceEpoch(),
                                          value.isUtc() ? Qt::UTC : Qt::LocalTime);
}

}  // namespace tarnwell
