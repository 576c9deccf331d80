#pragma once

#include <QCache>
#include <QHash>
#include <QSet>
#include <memory>
#include <optional>

#include "mapview/map_layer.h"
#include "mapview/tile_id.h"
#include "mapview/vector_style.h"
#include "mapview/vector_tile_fetcher.h"
#include "mapview/vector_tile_painter.h"

namespace tarnwell::mapview {

struct VectorTileLayerOptions {
    std::shared_ptr<const VectorStyle> style;
    // Nothing is drawn above it; none: every zoom up to kHighestDisplayZoom.
    std::optional<double> maxZoom;
    // Identifies the layer's user to the tile service, e.g. "com.example.app".
    QString userAgentPackageName;
};

// A vector basemap drawn from a style: per source a tile pyramid at the camera's zoom rounded
// and held within the source's zooms, enlarged above its highest by drawing the features at the
// display zoom (up to kHighestDisplayZoom). Each display tile is rendered once per (tile, zoom,
// device pixel ratio) into an image, clipped to the tile, and kept in a memory cache; labels and
// icons are placed afterwards in screen space over all tiles. A display tile whose source tiles all
// failed stays blank, one with some failed draws without them; a display tile waits until each of its sources answered.
// Note: `fetcher` must outlive the layer.
class VectorTileLayer : public MapLayer {
    Q_OBJECT

public:
    static constexpr int kHighestDisplayZoom = 28;
    static constexpr int kRenderedCacheKilobytes = 64 * 1024;

    explicit VectorTileLayer(VectorTileLayerOptions options,
                             VectorTileFetcher& fetcher = VectorTileFetcher::shared(),
                             QObject* parent = nullptr);

    void paint(QPainter& painter, const MapCamera& camera) override;

    const VectorTileLayerOptions& options() const { return options_; }
    // Source tiles asked for and not yet answered.
    int pendingCount() const { return int(waiting_.size()); }
    // The screen boxes of the labels the last paint drew.
    const std::vector<QRectF>& placedLabels() const { return placedLabels_; }

private:
    struct SourceState {
        std::shared_ptr<const VectorTile> tile;
        bool settled = false;
    };

    // The sources' tiles for a display tile; none while one of them is still on its way.
    std::optional<QHash<QString, SourceTile>> sourcesFor(const TileId& display);
    SourceState& ask(const QUrl& url);
    std::shared_ptr<const RenderedVectorTile> renderedTile(const TileId& display, qreal ratio);
    void answered(const QString& name, std::shared_ptr<const VectorTile> tile);

    VectorTileLayerOptions options_;
    VectorTileFetcher& fetcher_;
    QByteArray userAgent_;
    QHash<QString, SourceState> sources_;  // by cache name
    QHash<QString, QString> waiting_;      // cache names asked and not answered
    QCache<QString, std::shared_ptr<const RenderedVectorTile>> rendered_;
    std::vector<QRectF> placedLabels_;
};

}  // namespace tarnwell::mapview
