#pragma once

#include <QByteArray>
#include <QString>

#include "quillmere/src/core/date_time.h"
#include "quillmere/src/core/position.h"

namespace quillmere {

// The text of a track file: each recording run starts with kRunMarker, and each position of the
// run adds one record, a JSON object on one line followed by kRecordEnd, a line feed and 12
// blanks. Neither mark occurs inside a record. Readers of older files rely on the exact spacing.
class TrackRecordFormat {
public:
    static constexpr char kRunMarker = '&';
    static constexpr char kRecordEnd = ';';

    // {"Latitude":  "…","Longitude": "…","Altitude": "…","Accuracy":"…","Bearing":"…",
    // "Speed": "…","Time": "…"} and the record's end: each number as decimalText writes it, the
    // time as timeText.
    static QByteArray record(const Position& position, const DateTime& localTime);
    // yyyy-MM-dd HH:mm:ss.SSS in local time.
    static QString timeText(const DateTime& localTime);
};

}  // namespace quillmere
