#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

namespace tarnwell::mapview {

// Turns a downloaded or cached tile body into an image. A body that is no image, or whose header
// claims more than kMaxSide pixels a side, is refused before its pixels are decoded.
class TileDecoder {
public:
    static constexpr int kMaxSide = 1024;
    static constexpr int kAllocationLimitMegabytes = 8;

    // The decoded tile, or none for a body that must not be drawn or cached.
    static std::optional<QImage> decode(const QByteArray& body);
};

}  // namespace tarnwell::mapview
