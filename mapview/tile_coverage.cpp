/*
 * Chooses the tiles a camera needs and where each is drawn. A camera zoom is first turned into a
 * whole tile zoom; the view's box in world pixels at that zoom is then cut into columns and rows,
 * and the tiles are sorted by distance from the centre. Columns stay unwrapped while distances are
 * measured and are wrapped only for the TileId.
 */
#include "mapview/tile_coverage.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>

namespace tarnwell::mapview {
namespace {

// C++ gives a negative remainder for a negative column: at grid size 4, -1 % 4 is -1 and becomes
// 3.
int wrappedColumn(int column, int gridSize) {
    const int wrapped = column % gridSize;
    return wrapped < 0 ? wrapped + gridSize : wrapped;
}

// The unrotated box, in world pixels at `tileZoom`, that holds the rotated view.
QRectF viewBoxAtZoom(const MapCamera& camera, int tileZoom) {
    // From screen pixels to those of the tile zoom: a camera at 3.5 over tiles of zoom 3 gives
    // 2^-0.5, so 800 screen pixels span about 566.
    const double scale = std::exp2(double(tileZoom) - camera.zoom());
    const double radians = camera.rotation() * std::numbers::pi / 180.0;
    const double cosine = std::abs(std::cos(radians));
    const double sine = std::abs(std::sin(radians));
    const QSizeF size = camera.size();
    const double width = (size.width() * cosine + size.height() * sine) * scale;
    const double height = (size.width() * sine + size.height() * cosine) * scale;
    const QPointF centre = MapCamera::projectAtZoom(camera.center(), tileZoom);
    return {centre.x() - width / 2.0, centre.y() - height / 2.0, width, height};
}

}  // namespace

std::optional<int> TileCoverage::tileZoomFor(double cameraZoom, const TileZoomRange& range) {
    if (!std::isfinite(cameraZoom) || cameraZoom > range.maxZoom) {
        return std::nullopt;
    }
    // 3.4 gives 3 and 3.5 gives 4; a zoom below minZoom is raised to it.
    const int rounded = int(std::lround(cameraZoom));
    return std::clamp(rounded, range.minZoom, std::min(range.maxNativeZoom, range.maxZoom));
}

QList<TileId> TileCoverage::tilesAround(const MapCamera& camera, int tileZoom, int rings) {
    if (!camera.hasSize() || tileZoom < 0 || tileZoom > 30) {
        return {};
    }
    const QRectF box = viewBoxAtZoom(camera, tileZoom);
    const double tileSize = MapCamera::kTileSize;
    const int gridSize = 1 << tileZoom;
    const int firstColumn = int(std::floor(box.left() / tileSize)) - rings;
    // A view wider than the world needs each column once.
    const int lastColumn =
        std::min(int(std::ceil(box.right() / tileSize)) - 1 + rings, firstColumn + gridSize - 1);
    const int firstRow = std::max(0, int(std::floor(box.top() / tileSize)) - rings);
    const int lastRow = std::min(gridSize - 1, int(std::ceil(box.bottom() / tileSize)) - 1 + rings);
    const QPointF centre = box.center() / tileSize;

    // A column reached twice across the antimeridian keeps its nearer distance.
    QHash<TileId, double> distances;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const TileId tile{tileZoom, wrappedColumn(column, gridSize), row};
            const double dx = column + 0.5 - centre.x();
            const double dy = row + 0.5 - centre.y();
            const double distance = dx * dx + dy * dy;
            const auto known = distances.constFind(tile);
            if (known == distances.constEnd() || distance < *known) {
                distances.insert(tile, distance);
            }
        }
    }
    QList<TileId> tiles = distances.keys();
    std::sort(tiles.begin(), tiles.end(), [&distances](const TileId& a, const TileId& b) {
        const double da = distances.value(a);
        const double db = distances.value(b);
        if (da != db) {
            return da < db;
        }
        // Hash keys come in no fixed order, so tiles at equal distance need a rule of their own.
        return std::tie(a.y, a.x) < std::tie(b.y, b.x);
    });
    return tiles;
}

QRectF TileCoverage::placeAround(const TileId& tile, const QPointF& centre) {
    const double size = MapCamera::kTileSize;
    const double world = size * tile.gridSize();
    const double offset = tile.x * size - centre.x();
    // Moves the tile by whole worlds until left lies within half a world of the centre. At zoom 2
    // the world is 1024 wide; tile 0 with the centre at 1000 has offset -1000, floor gives -1, and
    // left becomes 24.
    const double left = offset - world * std::floor(offset / world + 0.5);
    return {left, tile.y * size - centre.y(), size, size};
}

}  // namespace tarnwell::mapview
