#pragma once

#include <optional>

#include <QList>
#include <QRectF>

#include "mapview/map_camera.h"
#include "mapview/tile_id.h"

namespace tarnwell::mapview {

// Zoom limits of a raster tile layer: tiles exist up to `maxNativeZoom` and are enlarged above
// it; nothing is drawn above `maxZoom`.
struct TileZoomRange {
    int minZoom = 0;
    int maxNativeZoom = 19;
    int maxZoom = 24;
};

// Which tiles a camera needs, as a plain function of the camera.
class TileCoverage {
public:
    // The tile zoom for a camera zoom: rounded and clamped to the native range; none above
    // `maxZoom` (or for a zoom that is not a number).
    static std::optional<int> tileZoomFor(double cameraZoom, const TileZoomRange& range);

    // The tiles at `tileZoom` under the view plus `rings` rings around it, the centre first.
    // Rows stop at the poles; columns wrap around the antimeridian, each tile listed once.
    static QList<TileId> tilesAround(const MapCamera& camera, int tileZoom, int rings);

    // Where a tile of 256 pixels lies in the world pixels of its zoom around `centre` (the
    // camera's centre at that zoom), its column taken the short way round the world.
    static QRectF placeAround(const TileId& tile, const QPointF& centre);
};

}  // namespace tarnwell::mapview
