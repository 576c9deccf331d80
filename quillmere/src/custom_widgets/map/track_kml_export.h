#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

namespace quillmere {

// The KML form of a track file for the user's downloads folder: one placemark with a timed
// track per run that holds more than white space, numbered from 1; each record with
// "Latitude", "Longitude", "Altitude" and a "Time" that reads as a date adds a when (the local
// time in UTC, ISO 8601 with milliseconds and "Z") and a coord (longitude, latitude, altitude as
// they stand). Texts from the file are escaped for XML.
class TrackKmlExport {
public:
    static inline const QString kKmlFileName = QStringLiteral("tracks_with_timestamps.kml");
    static inline const QString kTrackCopyFileName = QStringLiteral("location.txt");

    static QByteArray kmlOf(std::string_view trackText);

    // Writes the KML of the track file into the folder, then a copy of the track file, each
    // replacing the file there and flushed; the track file is only read. Returns why it stopped,
    // none when both are written.
    static std::optional<QString> writeExport(const QString& trackPath, const QString& folder);
};

}  // namespace quillmere
