/*
 * Answers a request for a vector tile from the nearest place that has it: decoded tiles in memory,
 * then bodies on disk, then the network. A cache name derived from the address keys memory, disk
 * and the set of running downloads alike, and the signals carry it too. A stale tile from disk is
 * handed out at once while a new copy is downloaded, and a good answer replaces it in both caches.
 */
#include "mapview/vector_tile_fetcher.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLoggingCategory>
#include <QNetworkReply>
#include <QPointer>

#include "mapview/tile_url_privacy.h"
#include "mapview/vector_tile_decoder.h"

namespace tarnwell::mapview {
namespace {

Q_LOGGING_CATEGORY(vectorFetchLog, "tarnwell.mapview.vectortiles")

constexpr int kHttpOk = 200;

}  // namespace

VectorTileFetcher::VectorTileFetcher(QString diskFolder, QObject* parent)
    : QObject(parent), disk_(std::move(diskFolder)), memory_(kMemoryTiles) {
    network_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    network_.setTransferTimeout(kTransferTimeoutMs);
}

VectorTileFetcher::~VectorTileFetcher() {
    for (QNetworkReply* reply : network_.findChildren<QNetworkReply*>()) {
        // abort() makes the reply emit finished, so the reply is disconnected first; otherwise
        // finished() would run on a fetcher that is being destroyed.
        reply->disconnect(this);
        reply->abort();
    }
}

VectorTileFetcher& VectorTileFetcher::shared() {
    // The QPointer turns null when the application object deletes the fetcher, so a later call
    // makes a new one instead of returning a dangling reference.
    static QPointer<VectorTileFetcher> instance;
    if (!instance) {
        instance = new VectorTileFetcher(defaultFolder(), QCoreApplication::instance());
    }
    return *instance;
}

QString VectorTileFetcher::defaultFolder() {
    return TileDiskCache::defaultFolder() + QStringLiteral("/vector");
}

VectorTileFetcher::Lookup VectorTileFetcher::request(const QUrl& url, const QByteArray& userAgent) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        qCWarning(vectorFetchLog).noquote()
            << "vector tile refused, its address is not http or https:"
            << TileUrlPrivacy::forLog(url);
        return {};
    }
    const QString name = TileUrlPrivacy::cacheFileName(url);
    // The tile held may be a stale one that fromDisk() put here while its download runs, so
    // pending is read from inFlight_.
    if (const auto* held = memory_.object(name)) {
        return {*held, inFlight_.contains(name)};
    }
    bool stale = false;
    std::shared_ptr<const VectorTile> tile = fromDisk(name, stale);
    if (tile && !stale) {
        return {tile, false};
    }
    if (!inFlight_.contains(name)) {
        QNetworkRequest request(url);
        request.setHeader(QNetworkRequest::UserAgentHeader, userAgent);
        QNetworkReply* reply = network_.get(request);
        inFlight_.insert(name);
        connect(reply, &QNetworkReply::finished, this,
                [this, name, reply] { finished(name, reply); });
    }
    return {tile, true};
}

std::shared_ptr<const VectorTile> VectorTileFetcher::fromDisk(const QString& name, bool& stale) {
    std::optional<TileCacheRecord> record = disk_.read(name);
    if (!record) {
        return nullptr;
    }
    std::optional<VectorTile> tile = VectorTileDecoder::decode(record->body);
    // A stored body that does not decode is deleted, and request() goes on to the network as if
    // nothing had been stored.
    if (!tile) {
        disk_.remove(name);
        return nullptr;
    }
    auto shared = std::make_shared<const VectorTile>(std::move(*tile));
    // The cache may delete its own pointer on eviction; the local copy keeps the tile alive for
    // the caller.
    memory_.insert(name, new std::shared_ptr<const VectorTile>(shared));
    stale = record->isStale(QDateTime::currentDateTimeUtc());
    return shared;
}

void VectorTileFetcher::finished(const QString& name, QNetworkReply* reply) {
    reply->deleteLater();
    // Taken out before the signals, so that a slot asking for the tile again is not told that this
    // download is still pending.
    inFlight_.remove(name);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    std::optional<VectorTile> tile;
    if (reply->error() == QNetworkReply::NoError && status == kHttpOk) {
        tile = VectorTileDecoder::decode(body);
    }
    // Nothing is written on failure, so a stale copy in memory or on disk stays as it was.
    if (!tile) {
        qCInfo(vectorFetchLog).noquote()
            << "vector tile not drawn:" << TileUrlPrivacy::forLog(reply->url()) << "status"
            << status;
        emit tileFailed(name);
        return;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    disk_.write(name, {body, reply->rawHeader("ETag"), reply->rawHeader("Last-Modified"),
                       TileCacheRecord::expiryFrom(reply->rawHeader("Cache-Control"), now)});
    auto shared = std::make_shared<const VectorTile>(std::move(*tile));
    memory_.insert(name, new std::shared_ptr<const VectorTile>(shared));
    emit tileReady(name, shared);
}

}  // namespace tarnwell::mapview
