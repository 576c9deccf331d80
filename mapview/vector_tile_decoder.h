#pragma once

#include <QByteArray>
#include <optional>

#include "mapview/vector_tile.h"

namespace tarnwell::mapview {

// Reads a vector tile body, gzipped or not (told by its magic bytes). A body that is not a tile
// (bad wire format, a varint past its buffer, a gzip stream that is broken or inflates past
// kMaxInflatedBytes) gives none. Within a tile, a layer of an unknown version or an extent of 0
// and a feature with a tag index out of range or geometry commands beyond their data are left
// out; the rest is kept.
class VectorTileDecoder {
public:
    static constexpr qsizetype kMaxInflatedBytes = 8 * 1024 * 1024;

    static std::optional<VectorTile> decode(const QByteArray& body);

    // The body inflated when it is gzipped, as it is otherwise; none when inflating fails.
    static std::optional<QByteArray> inflated(const QByteArray& body);
};

}  // namespace tarnwell::mapview
