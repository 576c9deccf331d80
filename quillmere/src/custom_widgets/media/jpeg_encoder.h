#pragma once

#include <QByteArray>
#include <QImage>

namespace quillmere {

// The JPEG bytes of an image, without EXIF data; empty when it cannot be encoded. Any alpha is
// dropped.
class JpegEncoder {
public:
    static constexpr int kBestQuality = 100;

    static QByteArray encode(const QImage& image, int quality = kBestQuality);
};

}  // namespace quillmere
