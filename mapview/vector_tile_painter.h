#pragma once

#include <QHash>
#include <QImage>
#include <memory>
#include <vector>

#include "mapview/tile_id.h"
#include "mapview/vector_label.h"
#include "mapview/vector_style.h"
#include "mapview/vector_tile.h"

namespace tarnwell::mapview {

// The tile of one source that covers a display tile: itself, or an ancestor whose features are
// drawn enlarged.
struct SourceTile {
    TileId id;
    std::shared_ptr<const VectorTile> tile;  // none when it failed: that source draws nothing
};

// One display tile drawn in a style, and the labels it asks for.
struct RenderedVectorTile {
    QImage image;
    std::vector<VectorLabel> labels;
};

// Draws the background, fill and line layers of a style for one display tile of 256 logical
// pixels at `devicePixelRatio`, the features evaluated at the tile's zoom and clipped to the
// tile, and collects its symbol layers' labels and icons.
class VectorTilePainter {
public:
    static RenderedVectorTile render(const VectorStyle& style, const TileId& display,
                                     const QHash<QString, SourceTile>& sources,
                                     qreal devicePixelRatio);

    // The font a style's font name asks for: Montserrat, its weight and slant read from the
    // name ("Open Sans Semibold Italic" is Montserrat 600, italic).
    static QFont fontFor(const QStringList& fontStack, double pixelSize);
};

}  // namespace tarnwell::mapview
