#pragma once

#include <QColor>
#include <QImage>

#include "mapview/map_camera.h"
#include "mapview/tile_id.h"

namespace tarnwell::mapview::testing {

// The local server's satellite tiles are tinted by the parity of x + y.
inline QColor serverTileTint(const TileId& tile) {
    return (tile.x + tile.y) % 2 == 0 ? QColor(0x6b, 0x8f, 0x5e) : QColor(0x5a, 0x78, 0x94);
}

// How many visible tiles of `tileZoom` show their own tint at a point of their own, clear of
// their border and label, and how many show something else. For unrotated cameras.
struct TilePlacement {
    int inPlace = 0;
    int misplaced = 0;
};
TilePlacement tilePlacement(const QImage& shot, const MapCamera& camera, int tileZoom);

// Whether every pixel of the image is `colour`.
bool isAll(const QImage& shot, const QColor& colour);

}  // namespace tarnwell::mapview::testing
