#include "mapview/tile_decoder.h"

#include <QBuffer>
#include <QImageReader>

namespace tarnwell::mapview {

std::optional<QImage> TileDecoder::decode(const QByteArray& body) {
    QBuffer buffer;
    buffer.setData(body);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kAllocationLimitMegabytes);
    // The header's size is read first so that a huge claim never reaches the decoder.
    const QSize claimed = reader.size();
    if (!claimed.isValid() || claimed.width() > kMaxSide || claimed.height() > kMaxSide) {
        return std::nullopt;
    }
    QImage tile;
    if (!reader.read(&tile) || tile.isNull()) {
        return std::nullopt;
    }
    return tile;
}

}  // namespace tarnwell::mapview
