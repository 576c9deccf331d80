/*
 * Reads a screenshot back to tell whether tiles were drawn where the camera puts them. For each
 * tile it is given, tilePlacement() looks for a point that should show plain tile colour, by
 * trying a grid of screen points and mapping each back into the tile, and compares that pixel with
 * the tint the server gives the tile. isAll() answers the simpler question of whether a shot is
 * one flat colour.
 */
#include "support/tile_checks.h"

#include "mapview/tile_coverage.h"

#include <optional>

namespace tarnwell::mapview::testing {

namespace {

// Tile-local pixels where the server's label sits, and the border's width.
constexpr double kLabelTop = 112.0;
constexpr double kLabelBottom = 144.0;
constexpr double kBorderMargin = 4.0;

// The label is excluded as a band across the full width, so its horizontal extent does not matter.
bool isPlainTileArea(QPointF local) {
    const double far = MapCamera::kTileSize - kBorderMargin;
    return local.x() >= kBorderMargin && local.y() >= kBorderMargin && local.x() <= far
           && local.y() <= far && (local.y() < kLabelTop || local.y() > kLabelBottom);
}

// A point of the shot inside `tile`, clear of its border and label; none when no such point of
// the tile is on screen. The camera is taken unrotated.
std::optional<QPoint> plainPointOf(const QRect& shot, const MapCamera& camera, const TileId& tile,
                                   int tileZoom) {
    const double size = MapCamera::kTileSize;
    const auto toScreen = [&](QPointF world) {
        return camera.screenPointFor(MapCamera::unprojectAtZoom(world, tileZoom));
    };
    // Clipped two pixels inside the shot's edge, so that rounding a point cannot leave the image.
    const QRectF onScreen = QRectF(toScreen({tile.x * size, tile.y * size}),
                                   toScreen({(tile.x + 1) * size, (tile.y + 1) * size}))
                                .intersected(QRectF(shot).adjusted(2, 2, -2, -2));
    if (onScreen.isEmpty()) {
        return std::nullopt;
    }
    // Four steps make a grid of 25 points, edges included; the first plain one wins.
    constexpr int kSteps = 4;
    for (int row = 0; row <= kSteps; ++row) {
        for (int column = 0; column <= kSteps; ++column) {
            const QPointF point(onScreen.left() + onScreen.width() * column / kSteps,
                                onScreen.top() + onScreen.height() * row / kSteps);
            const QPointF world = MapCamera::projectAtZoom(camera.positionFor(point), tileZoom);
            if (isPlainTileArea(world - QPointF(tile.x * size, tile.y * size))) {
                return point.toPoint();
            }
        }
    }
    return std::nullopt;
}

}  // namespace

TilePlacement tilePlacement(const QImage& shot, const MapCamera& camera, int tileZoom) {
    TilePlacement placement;
    for (const TileId& tile : TileCoverage::tilesAround(camera, tileZoom, 0)) {
        const std::optional<QPoint> point = plainPointOf(shot.rect(), camera, tile, tileZoom);
        // A tile with no such point counts neither way, so both counts can stay zero.
        if (!point) {
            continue;
        }
        const bool ownTint = shot.pixelColor(*point) == serverTileTint(tile);
        ++(ownTint ? placement.inPlace : placement.misplaced);
    }
    return placement;
}

bool isAll(const QImage& shot, const QColor& colour) {
    // rgb() is fully opaque, so a translucent pixel does not match. An image without pixels has
    // none that differ and gives true.
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != wanted) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace tarnwell::mapview::testing
