/*
 * Paints a styled basemap tile by tile, then its labels over the whole view. For each visible
 * display tile, paint() takes a cached image or gathers the tiles of the style's sources, which
 * ask() requests from the fetcher, and has them rendered. A display tile with a source still on
 * its way is skipped; when the answer comes, answered() records it in sources_ and asks for a
 * repaint, which tries again. sources_ and waiting_ are keyed by the fetcher's cache names,
 * rendered_ by display tile and pixel ratio.
 */
#include "mapview/vector_tile_layer.h"

#include <QCoreApplication>
#include <cmath>

#include "mapview/label_placer.h"
#include "mapview/tile_coverage.h"
#include "mapview/tile_url_privacy.h"
#include "mapview/tile_url_template.h"

namespace tarnwell::mapview {
namespace {

// Past this many source tiles the states are forgotten and asked again as they are needed.
constexpr int kKeptSourceTiles = 512;

QString renderedKey(const TileId& tile, qreal ratio) {
    return QStringLiteral("%1/%2/%3@%4").arg(tile.z).arg(tile.x).arg(tile.y).arg(ratio);
}

}  // namespace

// userAgent_ is built from options_ because the parameter has been moved from by then, which needs
// options_ to be declared first. A failed tile reaches answered() as a null tile.
VectorTileLayer::VectorTileLayer(VectorTileLayerOptions options, VectorTileFetcher& fetcher,
                                 QObject* parent)
    : MapLayer(parent),
      options_(std::move(options)),
      fetcher_(fetcher),
      userAgent_(QStringLiteral("%1 (%2 %3)")
                     .arg(options_.userAgentPackageName, QCoreApplication::applicationName(),
                          QCoreApplication::applicationVersion())
                     .toUtf8()),
      rendered_(kRenderedCacheKilobytes) {
    connect(&fetcher_, &VectorTileFetcher::tileReady, this, &VectorTileLayer::answered);
    connect(&fetcher_, &VectorTileFetcher::tileFailed, this,
            [this](const QString& name) { answered(name, nullptr); });
}

void VectorTileLayer::answered(const QString& name, std::shared_ptr<const VectorTile> tile) {
    // The fetcher can serve several layers and its signals reach them all, so a name this layer is
    // not waiting for is dropped.
    if (!waiting_.remove(name)) {
        return;
    }
    SourceState& state = sources_[name];
    state.settled = true;
    // A failed revalidation keeps the stale tile it had; a renewed one is drawn afresh.
    if (tile) {
        // rendered_ is keyed by display tile and does not tell which sources an image came from,
        // so replacing a tile clears all of it.
        if (state.tile) {
            rendered_.clear();
        }
        state.tile = std::move(tile);
    }
    requestRepaint();
}

// A settled or waiting name is not requested again, so a failed one stays without a tile until
// paint() clears sources_. The reference points into a QHash and holds only until the next
// insertion; copy what is needed before asking again.
VectorTileLayer::SourceState& VectorTileLayer::ask(const QUrl& url) {
    const QString name = TileUrlPrivacy::cacheFileName(url);
    SourceState& state = sources_[name];
    if (state.settled || waiting_.contains(name)) {
        return state;
    }
    VectorTileFetcher::Lookup lookup = fetcher_.request(url, userAgent_);
    state.tile = lookup.tile;
    // A stale tile counts as settled while its refresh is pending: it can be drawn now, and
    // answered() swaps it later.
    state.settled = !lookup.pending || lookup.tile != nullptr;
    if (lookup.pending) {
        waiting_.insert(name, url.toString());
    }
    return state;
}

std::optional<QHash<QString, SourceTile>> VectorTileLayer::sourcesFor(const TileId& display) {
    QHash<QString, SourceTile> tiles;
    bool complete = true;
    for (const VectorTileSource& source : options_.style->sources) {
        if (display.z < source.minZoom || source.tiles.isEmpty()) {
            continue;
        }
        // Above the source's highest zoom an ancestor is used: display zoom 16 with maxZoom 14
        // gives source zoom 14 and ancestor(2).
        const int sourceZoom = std::min(display.z, source.maxZoom);
        const TileId id = display.ancestor(display.z - sourceZoom);
        const QUrl url = TileUrlTemplate(source.tiles.first()).urlFor(id);
        const SourceState& state = ask(url);
        // The loop goes on past an unsettled source, so that the others are requested in the same
        // pass.
        complete = complete && state.settled;
        tiles.insert(source.name, {id, state.tile});
    }
    if (!complete) {
        return std::nullopt;
    }
    return tiles;
}

std::shared_ptr<const RenderedVectorTile> VectorTileLayer::renderedTile(const TileId& display,
                                                                        qreal ratio) {
    const QString key = renderedKey(display, ratio);
    if (const auto* held = rendered_.object(key)) {
        return *held;
    }
    const std::optional<QHash<QString, SourceTile>> sources = sourcesFor(display);
    if (!sources) {
        return nullptr;
    }
    // An empty map means that no source applies at this zoom, which is not a failure: the style's
    // background is still rendered.
    const bool none =
        !sources->isEmpty()
        && std::all_of(sources->begin(), sources->end(),
                       [](const SourceTile& source) { return source.tile == nullptr; });
    if (none) {
        return nullptr;  // every source failed: the tile stays blank
    }
    auto rendered = std::make_shared<const RenderedVectorTile>(
        VectorTilePainter::render(*options_.style, display, *sources, ratio));
    // A tile drawn without one of its sources is drawn again next time rather than kept blank.
    const bool whole = std::all_of(sources->begin(), sources->end(),
                                   [](const SourceTile& source) { return source.tile != nullptr; });
    if (whole) {
        // At ratio 1 an image takes 256 x 256 x 4 bytes, which costs 256 + 1 = 257, so the 65536
        // allowed hold 255 such tiles.
        const int kilobytes = int(rendered->image.sizeInBytes() / 1024) + 1;
        rendered_.insert(key, new std::shared_ptr<const RenderedVectorTile>(rendered), kilobytes);
    }
    return rendered;
}

void VectorTileLayer::paint(QPainter& painter, const MapCamera& camera) {
    placedLabels_.clear();
    if (!options_.style || !camera.hasSize()
        || camera.zoom() > options_.maxZoom.value_or(kHighestDisplayZoom + 0.5)) {
        return;
    }
    // Forgetting also lets failed tiles be asked for again. It waits until nothing is pending,
    // since ask() would give a waiting name an empty state and the stale tile shown meanwhile
    // would be lost.
    if (sources_.size() > kKeptSourceTiles && waiting_.isEmpty()) {
        sources_.clear();
    }
    // Zoom 14.6 draws the tiles of zoom 15 at a scale of about 0.76, zoom 14.4 those of zoom 14 at
    // about 1.32.
    const int zoom = std::clamp(int(std::lround(camera.zoom())), 0, kHighestDisplayZoom);
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const QList<TileId> visible = TileCoverage::tilesAround(camera, zoom, 0);
    std::vector<const VectorLabel*> labels;

    painter.save();
    const double scale = std::exp2(camera.zoom() - zoom);
    // With the origin in the middle of the view, rotation and scaling turn about the camera's
    // centre, and tiles are placed relative to it.
    painter.translate(camera.size().width() / 2.0, camera.size().height() / 2.0);
    painter.rotate(camera.rotation());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != 1.0);
    const QPointF centre = MapCamera::projectAtZoom(camera.center(), zoom);
    // Held until the labels are placed: the cache may let go of a tile during this paint.
    std::vector<std::shared_ptr<const RenderedVectorTile>> drawn;
    for (const TileId& tile : visible) {
        std::shared_ptr<const RenderedVectorTile> rendered = renderedTile(tile, ratio);
        if (rendered == nullptr) {
            continue;
        }
        // Half a screen pixel of overlap hides the seams between smoothed neighbours.
        const double bleed = 0.5 / scale;
        painter.drawImage(
            TileCoverage::placeAround(tile, centre).adjusted(-bleed, -bleed, bleed, bleed),
            rendered->image);
        // These pointers refer into the rendered tile, not into the shared pointer, so moving that
        // into drawn leaves them valid.
        for (const VectorLabel& label : rendered->labels) {
            labels.push_back(&label);
        }
        drawn.push_back(std::move(rendered));
    }
    painter.restore();
    placedLabels_ = LabelPlacer::place(painter, camera, std::move(labels));
}

}  // namespace tarnwell::mapview
