/*
 * Scales a photo to a fixed width and stores the copy as PNG, on a pool thread through start or in
 * the caller's own thread through decodeAndCropImage. No state is shared between requests, and an
 * unreadable photo or an exception ends the work without a result.
 */
#include "quillmere/src/core/photo_thumbnailer.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QThreadPool>
#include <cmath>

#include "quillmere/src/core/write_file_bytes.h"

namespace quillmere {

void PhotoThumbnailer::start(QString photoPath, QString thumbnailPath) {
    QThreadPool::globalInstance()->start(
        [photoPath = std::move(photoPath), thumbnailPath = std::move(thumbnailPath)] {
            decodeAndCropImage(photoPath, thumbnailPath);
        });
}

void PhotoThumbnailer::decodeAndCropImage(const QString& photoPath, const QString& thumbnailPath) {
    if (photoPath == thumbnailPath) {
        return;
    }
    try {
        QImageReader reader(photoPath);
        reader.setAutoTransform(true);
        const QImage photo = reader.read();
        if (photo.isNull() || photo.width() == 0) {
            return;
        }
        // A 4000 by 3000 photo gives 120 * 3000 / 4000 = 90. A 4000 by 10 strip gives 0.3, which
        // rounds to 0, so the minimum of 1 keeps the scaled image from being empty.
        const int height =
            std::max(1, static_cast<int>(std::lround(static_cast<double>(kThumbnailWidth)
                                                     * photo.height() / photo.width())));
        const QImage thumbnail =
            photo.scaled(kThumbnailWidth, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Encoding into memory first means a failed encode never touches the target.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (QImageWriter(&buffer, "png").write(thumbnail)) {
            writeFileBytes(thumbnailPath, bytes);
        }
    } catch (...) {
        // A thumbnail is a convenience; the photo stands in for it.
    }
}

}  // namespace quillmere
