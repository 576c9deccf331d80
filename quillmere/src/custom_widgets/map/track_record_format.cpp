/*
 * Builds the text that one position adds to a track file: the members are appended in a fixed
 * order with fixed blanks, the numbers through decimalText and the time through timeText, and the
 * record's end mark and the indent follow.
 */
#include "quillmere/src/custom_widgets/map/track_record_format.h"

#include "quillmere/src/core/decimal_text.h"

namespace quillmere {

namespace {

// The width is a minimum: 7 in width 3 gives 007, while a longer number is not cut.
QString zeroPadded(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// A member as the first recorders wrote it: the key, the colon, the blanks and the quoted text.
void appendTrackMember(QByteArray& record, const char* key, int blanks, const QString& value) {
    record += '"';
    record += key;
    record += "\":";
    record += QByteArray(blanks, ' ');
    record += '"';
    // Nothing is escaped here, so a value must not hold a quote or a backslash.
    record += value.toUtf8();
    record += '"';
}

}  // namespace

QByteArray TrackRecordFormat::record(const Position& position, const DateTime& localTime) {
    QByteArray record;
    record.reserve(200);
    record += '{';
    appendTrackMember(record, "Latitude", 2, decimalText(position.latitude));
    record += ',';
    appendTrackMember(record, "Longitude", 1, decimalText(position.longitude));
    record += ',';
    appendTrackMember(record, "Altitude", 1, decimalText(position.altitude));
    record += ',';
    appendTrackMember(record, "Accuracy", 0, decimalText(position.accuracy));
    record += ',';
    appendTrackMember(record, "Bearing", 0, decimalText(position.heading));
    record += ',';
    appendTrackMember(record, "Speed", 1, decimalText(position.speed));
    record += ',';
    appendTrackMember(record, "Time", 1, timeText(localTime));
    record += '}';
    record += kRecordEnd;
    // The line feed and blanks close this record, so they indent whatever is appended next.
    record += '\n';
    record += QByteArray(12, ' ');
    return record;
}

QString TrackRecordFormat::timeText(const DateTime& localTime) {
    // The text names no zone, so a reader has to take it as local time.
    const DateTime local = localTime.toLocal();
    return zeroPadded(local.year(), 4) + QLatin1Char('-') + zeroPadded(local.month(), 2)
           + QLatin1Char('-') + zeroPadded(local.day(), 2) + QLatin1Char(' ')
           + zeroPadded(local.hour(), 2) + QLatin1Char(':') + zeroPadded(local.minute(), 2)
           + QLatin1Char(':') + zeroPadded(local.second(), 2) + QLatin1Char('.')
           + zeroPadded(local.millisecond(), 3);
}

}  // namespace quillmere
