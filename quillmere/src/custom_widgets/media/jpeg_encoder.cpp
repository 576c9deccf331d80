/*
 * Encodes an image to JPEG in memory, reporting a null image or a failed write as an empty array.
 */
#include "quillmere/src/custom_widgets/media/jpeg_encoder.h"

#include <QBuffer>
#include <QImageWriter>

namespace quillmere {

QByteArray JpegEncoder::encode(const QImage& image, int quality) {
    if (image.isNull()) {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    // These two formats carry no alpha and go to the writer as they are, which saves a converted
    // copy.
    const bool opaque =
        image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_RGB888;
    if (!writer.write(opaque ? image : image.convertToFormat(QImage::Format_RGB32))) {
        return {};
    }
    return bytes;
}

}  // namespace quillmere
