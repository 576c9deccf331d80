#pragma once

#include <QCache>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSet>
#include <QUrl>
#include <memory>

#include "mapview/tile_disk_cache.h"
#include "mapview/vector_tile.h"

namespace tarnwell::mapview {

// Fetches vector tiles for every map view of the process, through a memory cache of decoded
// tiles and a disk cache of their bodies (as the raster tiles have), so that tiles seen once
// draw offline. A tile asked for by several layers is fetched once. A body that is an error
// answer or does not decode is neither cached nor drawn.
class VectorTileFetcher : public QObject {
    Q_OBJECT

public:
    static constexpr int kTransferTimeoutMs = 15'000;
    static constexpr int kMemoryTiles = 256;

    explicit VectorTileFetcher(QString diskFolder = defaultFolder(), QObject* parent = nullptr);
    ~VectorTileFetcher() override;

    // The fetcher every map view shares, made on first use and owned by the application object.
    static VectorTileFetcher& shared();
    // Beside the raster tiles, in a folder of its own.
    static QString defaultFolder();

    struct Lookup {
        // The tile to draw now, from memory or disk (also a stale one being fetched again).
        std::shared_ptr<const VectorTile> tile;
        // tileReady or tileFailed with the tile's cache name will follow.
        bool pending = false;
    };
    Lookup request(const QUrl& url, const QByteArray& userAgent);

    int requestsInFlight() const { return int(inFlight_.size()); }

signals:
    void tileReady(const QString& cacheName, const std::shared_ptr<const VectorTile>& tile);
    void tileFailed(const QString& cacheName);

private:
    std::shared_ptr<const VectorTile> fromDisk(const QString& name, bool& stale);
    void finished(const QString& name, QNetworkReply* reply);

    QNetworkAccessManager network_;
    TileDiskCache disk_;
    QCache<QString, std::shared_ptr<const VectorTile>> memory_;
    QSet<QString> inFlight_;
};

}  // namespace tarnwell::mapview
