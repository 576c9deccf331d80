#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "mapview/tile_cache_record.h"
#include "mapview/tile_disk_cache.h"
#include "mapview/tile_memory_cache.h"
#include "mapview/tile_retry_policy.h"

class QNetworkReply;

namespace tarnwell::mapview {

// Where the loader keeps tiles, and the clock its retry waits are measured on.
struct TileLoaderSettings {
    QString diskFolder = TileDiskCache::defaultFolder();
    qint64 diskCapacityBytes = TileDiskCache::kDefaultCapacityBytes;
    qint64 memoryCapacityBytes = TileMemoryCache::kDefaultCapacityBytes;
    // Milliseconds of a monotonic clock; a steady clock when none is given.
    std::function<qint64()> nowMs;
};

// What asking for a tile found at once.
struct TileLookup {
    // The tile to draw now: from memory, or from disk (also a stale one, which is shown while it
    // is revalidated and when revalidating fails).
    std::optional<QImage> image;
    // An answer will come: tileLoaded or tileFailed with the tile's cache name.
    bool pending = false;
};

// Fetches raster tiles for every map view of the process over HTTP(S), through a memory cache
// of decoded tiles and a disk cache of their bodies, so that tiles seen once show offline.
// At most kRequestsPerHost requests are in flight per host; a tile that several requesters ask
// for is fetched once. Failed tiles are asked again only as TileRetryPolicy allows, and nothing
// is cached from an error or a body that does not decode. Tiles are known by their cache name
// (TileUrlPrivacy::cacheFileName), so the API key in a URL reaches no file and no log line.
class TileLoader : public QObject {
    Q_OBJECT

public:
    static constexpr int kRequestsPerHost = 6;
    static constexpr int kTransferTimeoutMs = 15'000;

    explicit TileLoader(TileLoaderSettings settings = {}, QObject* parent = nullptr);
    ~TileLoader() override;

    // The loader every map view shares, made on first use and owned by the application object.
    static TileLoader& shared();

    // The product named in every User-Agent; the application's name and version unless told.
    QString productName() const { return productName_; }
    QString productVersion() const { return productVersion_; }
    void setProduct(QString name, QString version);

    // Asks for a tile on behalf of `requester` (any address that identifies it in cancel()).
    // Note: an image that comes back at once may still be pending, when it is stale.
    TileLookup request(const QUrl& url, const QByteArray& userAgent, const void* requester);
    // The requester no longer needs the tile. A request not yet sent that nobody needs any more
    // is dropped; one already sent runs on, so that its tile is cached.
    void cancel(const QUrl& url, const void* requester);
    void cancelAll(const void* requester);
    // A tile decoded in memory, found without disk or network (for stand-ins while others load).
    std::optional<QImage> memoryTile(const QUrl& url);

    // Emptied by tests and benchmarks; the retry waits stay.
    void clearMemory();
    int requestsInFlight() const { return int(inFlight_.size()); }

signals:
    void tileLoaded(const QString& cacheName, const QImage& tile);
    void tileFailed(const QString& cacheName);

private:
    struct Fetch {
        QUrl url;
        QByteArray userAgent;
        QSet<const void*> requesters;
        std::optional<TileCacheRecord> stale;
        QPointer<QNetworkReply> reply;
    };

    std::optional<QImage> fromDisk(const QString& name, std::optional<TileCacheRecord>& stale);
    void enqueue(const QString& name, Fetch fetch);
    void startQueued(const QString& host);
    void send(const QString& name, Fetch& fetch);
    void finished(const QString& name, QNetworkReply* reply);
    void succeeded(const QString& name, const Fetch& fetch, QNetworkReply* reply);
    void renewed(const QString& name, Fetch& fetch, QNetworkReply* reply);
    void failed(const QString& name, const Fetch& fetch, int httpStatus, const QString& reason);
    void store(const QString& name, const TileCacheRecord& record, const QImage& tile);

    QNetworkAccessManager network_;
    TileMemoryCache memory_;
    TileDiskCache disk_;
    TileRetryPolicy retries_;
    std::function<qint64()> nowMs_;
    QString productName_;
    QString productVersion_;
    QHash<QString, Fetch> fetches_;          // by cache name, queued or in flight
    QHash<QString, QList<QString>> queued_;  // names by host, in the order asked
    QHash<QString, int> activeByHost_;
    QSet<QString> inFlight_;
};

}  // namespace tarnwell::mapview
