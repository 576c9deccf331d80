#pragma once

#include <QString>
#include <expected>
#include <string>

#include "tarnwell_channel/json.h"

namespace tarnwell::plugins {

// The EXIF attributes of an image file, by name. The position attributes have names and kinds of
// their own: "gpsLatitudeRef" and "gpsLongitudeRef" (texts "N"/"S", "E"/"W"), "gpsLatitude" and
// "gpsLongitude" (decimal degrees, stored as degrees, minutes and seconds), "gpsAltitude" and
// "gpsImgDirection" (decimal numbers, stored as rationals), "gpsAltitudeRef" (0 or 1, a byte);
// "Orientation" is a whole number (a short). Every other attribute is a tag's name
// ("ImageDescription", "DateTimeOriginal") with its value as text, or as a whole number for a
// single integral value; texts are UTF-8 both ways.
//
// Errors: "file_not_found", "unsupported" (a format that holds no EXIF here, such as BMP or
// GIF), "bad_arguments" (an unknown name, a value of the wrong kind), "exif_failed" (a damaged
// file). A write that fails leaves the file as it was. The format is read from the content, not
// the name: a PNG called ".jpg" is written as a PNG.
class ExifAttributes {
public:
    struct Error {
        std::string code;
        std::string message;
    };

    static std::expected<channel::Json, Error> read(const QString& path);
    static std::expected<void, Error> write(const QString& path, const channel::Json& attributes);
};

}  // namespace tarnwell::plugins
