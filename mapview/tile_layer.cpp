/*
 * Draws raster tiles for a camera and keeps the tiles it holds in step with the view. Each paint()
 * first calls follow(), which drops tiles and requests that left the view and asks the loader for
 * the missing ones; the loader answers at once, or later through loaded() and failed(), matched by
 * cache name. shown_ holds what can be drawn, while pending_ and pendingTiles_ list the same open
 * requests by name and by tile and must change together. Two timers bring on further paints: one
 * while tiles fade in, one after a failure.
 */
#include "mapview/tile_layer.h"

#include <QSet>
#include <algorithm>
#include <cmath>

#include "mapview/tile_coverage.h"
#include "mapview/tile_url_privacy.h"

namespace tarnwell::mapview {
namespace {

constexpr int kFadeFrameMs = 16;
constexpr int kRetryMarginMs = 100;
constexpr int kKeptRings = 2;
constexpr int kLoadedRings = 1;

QSet<TileId> asSet(const QList<TileId>& tiles) {
    return QSet<TileId>(tiles.begin(), tiles.end());
}

}  // namespace

// options_ is declared before urls_ and userAgent_, which read it, so it is set first.
TileLayer::TileLayer(TileLayerOptions options, TileLoader& loader, QObject* parent)
    : MapLayer(parent),
      options_(std::move(options)),
      urls_(options_.urlTemplate, options_.subdomains),
      loader_(loader),
      userAgent_(options_.userAgent(loader.productName(), loader.productVersion())) {
    clock_.start();
    fadeFrame_.setSingleShot(true);
    fadeFrame_.setInterval(kFadeFrameMs);
    connect(&fadeFrame_, &QTimer::timeout, this, &MapLayer::requestRepaint);
    // Precise and a little late, so that the loader's wait is surely over when it fires.
    retryWait_.setSingleShot(true);
    retryWait_.setTimerType(Qt::PreciseTimer);
    retryWait_.setInterval(int(TileRetryPolicy::kRetryDelayMs) + kRetryMarginMs);
    connect(&retryWait_, &QTimer::timeout, this, &TileLayer::askAgain);
    connect(&loader_, &TileLoader::tileLoaded, this, &TileLayer::loaded);
    connect(&loader_, &TileLoader::tileFailed, this, &TileLayer::failed);
}

TileLayer::~TileLayer() {
    // The loader holds this address as a requester and must drop it before the layer is gone.
    loader_.cancelAll(this);
}

void TileLayer::follow(const MapCamera& camera) {
    if (followed_ == camera) {
        return;
    }
    followed_ = camera;
    const std::optional<int> zoom = TileCoverage::tileZoomFor(camera.zoom(), options_.zoomRange);
    // Tiles of another zoom cannot be placed on this grid; paintStandIn() can still draw them from
    // the loader's memory.
    if (zoom != tileZoom_) {
        shown_.clear();
        tileZoom_ = zoom;
    }
    if (!tileZoom_) {
        letGoOutside({});
        return;
    }
    letGoOutside(asSet(TileCoverage::tilesAround(camera, *tileZoom_, kKeptRings)));
    for (const TileId& tile : TileCoverage::tilesAround(camera, *tileZoom_, kLoadedRings)) {
        if (!shown_.contains(tile) && !pendingTiles_.contains(tile)) {
            ask(tile);
        }
    }
}

void TileLayer::letGoOutside(const QSet<TileId>& kept) {
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (kept.contains(*it)) {
            ++it;
            continue;
        }
        loader_.cancel(urls_.urlFor(*it), this);
        pendingTiles_.remove(*it);
        it = pending_.erase(it);
    }
    shown_.removeIf(
        [&kept](QHash<TileId, ShownTile>::iterator entry) { return !kept.contains(entry.key()); });
}

void TileLayer::ask(const TileId& tile) {
    const QUrl url = urls_.urlFor(tile);
    TileLookup lookup = loader_.request(url, userAgent_, this);
    // A stale tile comes back with both an image and pending set: it is drawn now and replaced
    // when the answer arrives. With neither, the tile is left for a later follow().
    if (lookup.image) {
        shown_.insert(tile, {std::move(*lookup.image), clock_.elapsed()});
    }
    if (lookup.pending) {
        pending_.insert(TileUrlPrivacy::cacheFileName(url), tile);
        pendingTiles_.insert(tile);
    }
}

void TileLayer::loaded(const QString& name, const QImage& image) {
    // The signal goes to every layer on this loader; names this one is not waiting for are
    // ignored.
    const auto found = pending_.constFind(name);
    if (found == pending_.constEnd()) {
        return;
    }
    // Copied, since the erase ends the entry that found points to.
    const TileId tile = *found;
    pending_.erase(found);
    pendingTiles_.remove(tile);
    if (tile.z != tileZoom_) {
        return;
    }
    // A revalidated tile that is already shown changes without fading in again.
    const auto shown = shown_.find(tile);
    if (shown != shown_.end()) {
        shown->image = image;
    } else {
        shown_.insert(tile, {image, clock_.elapsed()});
    }
    requestRepaint();
}

void TileLayer::failed(const QString& name) {
    const auto found = pending_.constFind(name);
    if (found == pending_.constEnd()) {
        return;
    }
    pendingTiles_.remove(*found);
    pending_.erase(found);
    // From the latest failure, so that every tile that failed so far may be asked again.
    retryWait_.start();
}

void TileLayer::askAgain() {
    // The next paint looks at the camera afresh and asks for what is still missing.
    followed_.reset();
    requestRepaint();
}

void TileLayer::paint(QPainter& painter, const MapCamera& camera) {
    follow(camera);
    if (!tileZoom_) {
        return;
    }
    const int zoom = *tileZoom_;
    // Tiles are drawn at their own zoom and stretched: camera zoom 3.5 over zoom 3 gives 2^0.5, so
    // 256 pixels become about 362.
    const double scale = std::exp2(camera.zoom() - zoom);
    // The painter applies these to a point in reverse: scaled, then turned, then moved to the
    // middle of the view, which puts the camera's centre at (0, 0).
    painter.translate(camera.size().width() / 2.0, camera.size().height() / 2.0);
    painter.rotate(camera.rotation());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != 1.0);
    const QPointF centre = MapCamera::projectAtZoom(camera.center(), zoom);
    const QList<TileId> visible = TileCoverage::tilesAround(camera, zoom, 0);
    for (const TileId& tile : visible) {
        const auto shown = shown_.constFind(tile);
        if (shown == shown_.constEnd() || fadeOpacity(*shown) < 1.0) {
            paintStandIn(painter, tile, placeOf(tile, centre));
        }
    }
    bool fading = false;
    for (const TileId& tile : visible) {
        paintTile(painter, tile, placeOf(tile, centre), fading);
    }
    if (fading) {
        fadeFrame_.start();
    }
}

QRectF TileLayer::placeOf(const TileId& tile, const QPointF& centre) const {
    return TileCoverage::placeAround(tile, centre);
}

double TileLayer::fadeOpacity(const ShownTile& shown) const {
    return std::clamp(double(clock_.elapsed() - shown.shownAtMs) / kFadeMs, 0.0, 1.0);
}

void TileLayer::paintTile(QPainter& painter, const TileId& tile, const QRectF& place,
                          bool& fading) {
    const auto shown = shown_.constFind(tile);
    if (shown == shown_.constEnd()) {
        return;
    }
    const double opacity = fadeOpacity(*shown);
    fading = fading || opacity < 1.0;
    painter.setOpacity(opacity);
    painter.drawImage(place, shown->image);
    painter.setOpacity(1.0);
}

void TileLayer::paintStandIn(QPainter& painter, const TileId& tile, const QRectF& place) {
    if (!paintAncestor(painter, tile, place)) {
        paintChildren(painter, tile, place);
    }
}

bool TileLayer::paintAncestor(QPainter& painter, const TileId& tile, const QRectF& place) {
    for (int levels = 1; levels <= kAncestorLevels && tile.z - levels >= 0; ++levels) {
        const std::optional<QImage> image = standInImage(tile.ancestor(levels));
        if (!image) {
            continue;
        }
        // The part of the ancestor over this tile: one 2^levels-th of it a side.
        const double part = double(image->width()) / (1 << levels);
        // The low bits of x and y give the tile's place inside the ancestor. Two levels up, mask
        // is 3: tile x 13, y 6 lies at column 1, row 2, and in a 256-pixel image the source starts
        // at (64, 128) and is 64 a side.
        const int mask = (1 << levels) - 1;
        const QRectF source((tile.x & mask) * part, (tile.y & mask) * part, part,
                            double(image->height()) / (1 << levels));
        painter.drawImage(place, *image, source);
        return true;
    }
    return false;
}

void TileLayer::paintChildren(QPainter& painter, const TileId& tile, const QRectF& place) {
    if (tile.z + 1 > options_.zoomRange.maxNativeZoom) {
        return;
    }
    const QSizeF quarter = place.size() / 2.0;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            // Tile (5, 3) has the children x 10 and 11, y 6 and 7; a child not in memory leaves
            // its quarter empty.
            const TileId child{tile.z + 1, tile.x * 2 + dx, tile.y * 2 + dy};
            if (const std::optional<QImage> image = standInImage(child)) {
                const QPointF corner(place.left() + dx * quarter.width(),
                                     place.top() + dy * quarter.height());
                painter.drawImage(QRectF(corner, quarter), *image);
            }
        }
    }
}

std::optional<QImage> TileLayer::standInImage(const TileId& tile) {
    return loader_.memoryTile(urls_.urlFor(tile));
}

}  // namespace tarnwell::mapview
