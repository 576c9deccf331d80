#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QTimer>
#include <optional>

#include "mapview/map_layer.h"
#include "mapview/tile_id.h"
#include "mapview/tile_layer_options.h"
#include "mapview/tile_loader.h"
#include "mapview/tile_url_template.h"

namespace tarnwell::mapview {

// Raster tiles of 256 logical pixels from a URL template, at the camera's zoom rounded and held
// within the layer's native range (enlarged above it, none above its highest zoom). It loads the
// visible tiles and one ring around them, the centre first, keeps two rings for panning back,
// and lets go of requests for tiles that left them. A new tile fades in over kFadeMs; while a
// tile loads, its nearest loaded ancestor (up to kAncestorLevels up) or its loaded children
// stand in. A tile that failed leaves its place to the stand-ins or the map's background, and is
// asked again when the view next changes or, while the view rests, once the retry wait is over.
// Throws std::invalid_argument when the template is refused (see TileUrlTemplate).
// Note: `loader` must outlive the layer.
class TileLayer : public MapLayer {
    Q_OBJECT

public:
    static constexpr int kFadeMs = 100;
    static constexpr int kAncestorLevels = 5;

    explicit TileLayer(TileLayerOptions options, TileLoader& loader = TileLoader::shared(),
                       QObject* parent = nullptr);
    ~TileLayer() override;

    void paint(QPainter& painter, const MapCamera& camera) override;

    const TileLayerOptions& options() const { return options_; }
    // The User-Agent its requests carry.
    const QByteArray& userAgent() const { return userAgent_; }
    // Tiles asked for and not yet answered.
    int pendingCount() const { return int(pending_.size()); }

private:
    struct ShownTile {
        QImage image;
        qint64 shownAtMs = 0;
    };

    void follow(const MapCamera& camera);
    void letGoOutside(const QSet<TileId>& kept);
    void ask(const TileId& tile);
    void loaded(const QString& name, const QImage& image);
    void failed(const QString& name);
    void askAgain();
    // Paints in the tile zoom's world pixels around the camera's centre.
    void paintTile(QPainter& painter, const TileId& tile, const QRectF& place, bool& fading);
    void paintStandIn(QPainter& painter, const TileId& tile, const QRectF& place);
    bool paintAncestor(QPainter& painter, const TileId& tile, const QRectF& place);
    void paintChildren(QPainter& painter, const TileId& tile, const QRectF& place);
    std::optional<QImage> standInImage(const TileId& tile);
    QRectF placeOf(const TileId& tile, const QPointF& centre) const;
    double fadeOpacity(const ShownTile& shown) const;

    TileLayerOptions options_;
    TileUrlTemplate urls_;
    TileLoader& loader_;
    QByteArray userAgent_;
    std::optional<MapCamera> followed_;
    std::optional<int> tileZoom_;
    QHash<TileId, ShownTile> shown_;  // at tileZoom_, within two rings of the view
    QHash<QString, TileId> pending_;  // by cache name
    QSet<TileId> pendingTiles_;
    QElapsedTimer clock_;
    QTimer fadeFrame_;
    QTimer retryWait_;
};

}  // namespace tarnwell::mapview
