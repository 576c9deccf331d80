#pragma once

#include <QCoroTask>
#include <QImage>
#include <QSize>
#include <QString>
#include <atomic>
#include <memory>

#include "quillmere/src/enums/image_fit.h"

namespace quillmere {

// How far a worker has read a file; read on the UI thread while the worker writes it.
struct ImageReadProgress {
    std::atomic<qint64> read = 0;
    // 0 until the size is known.
    std::atomic<qint64> total = 0;

    // read / total, or read / 1 when the total is unknown, as image loaders report it.
    double fraction() const;
};

// A decoded photo with the upright size of the file's own picture.
struct DecodedImage {
    QImage image;
    QSize uprightSize;
};

// Decodes photos on a worker of the global pool at the pixel size they are shown at, turned
// upright by their EXIF orientation, so a large photo never holds up the window and is never
// held whole in memory at its full size when a small view shows it.
class ScaledImageLoader {
public:
    // The decoded photo, no larger than needed to cover (cover) or fit inside (other fits) the
    // box, never larger than the photo itself; a null image when it does not decode. An empty
    // box decodes at the photo's own size.
    [[nodiscard]] static QCoro::Task<DecodedImage> load(
        QString path, QSize box, ImageFit fit = ImageFit::cover,
        std::shared_ptr<ImageReadProgress> progress = nullptr);

    // The same on the calling thread.
    static DecodedImage decode(const QString& path, QSize box, ImageFit fit,
                               ImageReadProgress* progress = nullptr);
    // The size to ask the decoder for: the photo's stored size (before turning) scaled so that
    // the upright picture meets the box by the fit.
    static QSize decodeSize(QSize stored, bool turned, QSize box, ImageFit fit);
};

}  // namespace quillmere
