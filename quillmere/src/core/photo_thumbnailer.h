#pragma once

#include <QString>

namespace quillmere {

// Cuts the small upright copy of a photo that lists of photos show.
class PhotoThumbnailer {
public:
    static constexpr int kThumbnailWidth = 120;

    // On a worker of the global pool, which nobody waits for; a second request while one runs
    // starts another.
    static void start(QString photoPath, QString thumbnailPath);

    // Decodes the photo, turns it upright by its EXIF orientation and writes a copy 120 pixels
    // wide, its height in proportion, as PNG. Errors are swallowed: the photo itself is shown
    // until a thumbnail exists. Never writes over the photo itself.
    static void decodeAndCropImage(const QString& photoPath, const QString& thumbnailPath);
};

}  // namespace quillmere
