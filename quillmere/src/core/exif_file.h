#pragma once

#include <QString>

#include "quillmere/src/core/value.h"

namespace quillmere {

// The EXIF attributes of an image file, keyed by tag name (ImageDescription, Orientation).
class ExifFile {
public:
    // Single integral values as whole numbers, all others as their text; an empty map for a file
    // without EXIF data. Throws std::runtime_error when the file cannot be read.
    static ValueMap readAttributes(const QString& path);
    // Sets each attribute from its text form in the file. Throws std::runtime_error for a tag
    // name that EXIF does not know or a file that cannot be written.
    static void writeAttributes(const QString& path, const ValueMap& attributes);
};

}  // namespace quillmere
