#pragma once

#include <QCoroTask>
#include <QString>
#include <string_view>
#include <vector>

#include "quillmere/src/models/lat_lng.h"

namespace quillmere {

// The positions of one recording run, in order.
using Track = std::vector<LatLng>;

// Reads a track file into tracks, one per run that holds more than white space (also when none
// of its records gives a point); a record with "Latitude" and "Longitude" adds a point, any other
// piece is left out.
class TrackFileReader {
public:
    // Throws TrackFileException when a record's "Latitude" or "Longitude" is not a text that
    // reads as a decimal number: the whole read fails.
    static std::vector<Track> tracksOf(std::string_view text);
    // The tracks of the file, read and cut on a worker; none when the file does not exist.
    // Throws TrackFileException as tracksOf does, or when the file cannot be read.
    [[nodiscard]] static QCoro::Task<std::vector<Track>> readTracks(QString path);
};

}  // namespace quillmere
