/*
 * Fetches tiles for any number of requesters, from memory first, then disk, then the network.
 * request() answers with what is at hand and, if more is to come, puts one Fetch per tile in
 * fetches_, which later requesters join; startQueued() sends them host by host, up to a fixed
 * number at once. finished() takes the entry out, frees its place and passes the answer to
 * succeeded(), renewed() or failed(), each of which ends in one signal carrying the tile's cache
 * name. A Fetch without a reply is still queued, and cancel() relies on this.
 */
#include "mapview/tile_loader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkReply>
#include <QNetworkRequest>

#include "mapview/tile_decoder.h"
#include "mapview/tile_url_privacy.h"

namespace tarnwell::mapview {
namespace {

Q_LOGGING_CATEGORY(tileLoaderLog, "tarnwell.mapview.tiles")

constexpr int kNotModified = 304;
constexpr int kOk = 200;

// Milliseconds from a running timer, so setting the system clock does not shift the retry waits.
// The shared pointer lets copies of the function read the same timer.
std::function<qint64()> steadyClock() {
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] {
        return timer->elapsed();
    };
}

bool isWebUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

int httpStatusOf(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// An answer labelled as text, JSON or HTML is an error page whatever its status says.
bool mayBeImage(const QNetworkReply* reply) {
    const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString().toLower();
    return type.isEmpty() || type.startsWith(QLatin1String("image/"))
           || type.startsWith(QLatin1String("application/octet-stream"));
}

TileCacheRecord recordOf(QNetworkReply* reply, QByteArray body) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return {std::move(body), reply->rawHeader("ETag"), reply->rawHeader("Last-Modified"),
            TileCacheRecord::expiryFrom(reply->rawHeader("Cache-Control"), now)};
}

}  // namespace

TileLoader::TileLoader(TileLoaderSettings settings, QObject* parent)
    : QObject(parent),
      memory_(settings.memoryCapacityBytes),
      disk_(settings.diskFolder, settings.diskCapacityBytes),
      nowMs_(settings.nowMs ? std::move(settings.nowMs) : steadyClock()),
      productName_(QCoreApplication::applicationName()),
      productVersion_(QCoreApplication::applicationVersion()) {
    network_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    network_.setTransferTimeout(kTransferTimeoutMs);
}

TileLoader::~TileLoader() {
    for (Fetch& fetch : fetches_) {
        if (fetch.reply) {
            // abort() emits finished, which would erase from fetches_ during this loop;
            // disconnecting first prevents that.
            fetch.reply->disconnect(this);
            fetch.reply->abort();
        }
    }
}

TileLoader& TileLoader::shared() {
    // The application owns the loader and deletes it; the QPointer then reads null instead of
    // dangling.
    static QPointer<TileLoader> instance;
    if (!instance) {
        instance = new TileLoader({}, QCoreApplication::instance());
    }
    return *instance;
}

// A TileLayer reads these in its constructor, so layers made earlier keep their old User-Agent.
void TileLoader::setProduct(QString name, QString version) {
    productName_ = std::move(name);
    productVersion_ = std::move(version);
}

TileLookup TileLoader::request(const QUrl& url, const QByteArray& userAgent,
                               const void* requester) {
    if (!isWebUrl(url)) {
        qCWarning(tileLoaderLog).noquote()
            << "tile refused, its address is not http or https:" << TileUrlPrivacy::forLog(url);
        return {};
    }
    const QString name = TileUrlPrivacy::cacheFileName(url);
    const auto known = fetches_.find(name);
    // A second request for the same tile joins the first and sends nothing; memory may already
    // hold the stale copy to show meanwhile.
    if (known != fetches_.end()) {
        known->requesters.insert(requester);
        return {memory_.find(name), true};
    }
    if (std::optional<QImage> tile = memory_.find(name)) {
        return {std::move(tile), false};
    }
    std::optional<TileCacheRecord> stale;
    std::optional<QImage> tile = fromDisk(name, stale);
    if (tile && !stale) {
        return {std::move(tile), false};
    }
    // When the retry policy refuses, the caller gets the old tile or nothing, and pending is false
    // because no answer will come.
    if (!retries_.mayRequest(name, nowMs_())) {
        return {std::move(tile), false};
    }
    enqueue(name, Fetch{url, userAgent, {requester}, std::move(stale), {}});
    return {std::move(tile), true};
}

// Returns the image even when it is out of date; the record then moves into stale, whose ETag and
// Last-Modified serve the revalidation.
std::optional<QImage> TileLoader::fromDisk(const QString& name,
                                           std::optional<TileCacheRecord>& stale) {
    std::optional<TileCacheRecord> record = disk_.read(name);
    if (!record) {
        return std::nullopt;
    }
    std::optional<QImage> tile = TileDecoder::decode(record->body);
    if (!tile) {
        qCWarning(tileLoaderLog) << "removing a cached tile that does not decode" << name;
        disk_.remove(name);
        return std::nullopt;
    }
    memory_.insert(name, *tile);
    if (record->isStale(QDateTime::currentDateTimeUtc())) {
        stale = std::move(record);
    }
    return tile;
}

void TileLoader::enqueue(const QString& name, Fetch fetch) {
    const QString host = fetch.url.host();
    fetches_.insert(name, std::move(fetch));
    queued_[host].append(name);
    startQueued(host);
}

void TileLoader::startQueued(const QString& host) {
    QList<QString>& waiting = queued_[host];
    int& active = activeByHost_[host];
    while (active < kRequestsPerHost && !waiting.isEmpty()) {
        const QString name = waiting.takeFirst();
        const auto fetch = fetches_.find(name);
        if (fetch == fetches_.end()) {
            continue;
        }
        // Matched by the decrement in finished(), which a sent request reaches even when its
        // requesters have cancelled.
        ++active;
        send(name, *fetch);
    }
}

void TileLoader::send(const QString& name, Fetch& fetch) {
    QNetworkRequest request(fetch.url);
    request.setHeader(QNetworkRequest::UserAgentHeader, fetch.userAgent);
    // With these headers the server may answer 304 and send no body, which leads to renewed().
    if (fetch.stale) {
        if (!fetch.stale->etag.isEmpty()) {
            request.setRawHeader("If-None-Match", fetch.stale->etag);
        }
        if (!fetch.stale->lastModified.isEmpty()) {
            request.setRawHeader("If-Modified-Since", fetch.stale->lastModified);
        }
    }
    QNetworkReply* reply = network_.get(request);
    fetch.reply = reply;
    inFlight_.insert(name);
    connect(reply, &QNetworkReply::finished, this, [this, name, reply] { finished(name, reply); });
}

void TileLoader::cancel(const QUrl& url, const void* requester) {
    const QString name = TileUrlPrivacy::cacheFileName(url);
    const auto fetch = fetches_.find(name);
    if (fetch == fetches_.end()) {
        return;
    }
    fetch->requesters.remove(requester);
    // Only a queued fetch is dropped. One already sent runs to its end and a good answer is still
    // stored; a new request can join it meanwhile.
    if (fetch->requesters.isEmpty() && !fetch->reply) {
        queued_[fetch->url.host()].removeOne(name);
        fetches_.erase(fetch);
    }
}

void TileLoader::cancelAll(const void* requester) {
    // Collected first, because cancel() may erase from fetches_ while it is being walked.
    QList<QUrl> urls;
    for (const Fetch& fetch : std::as_const(fetches_)) {
        if (fetch.requesters.contains(requester)) {
            urls.append(fetch.url);
        }
    }
    for (const QUrl& url : urls) {
        cancel(url, requester);
    }
}

std::optional<QImage> TileLoader::memoryTile(const QUrl& url) {
    return memory_.find(TileUrlPrivacy::cacheFileName(url));
}

void TileLoader::clearMemory() {
    memory_.clear();
}

void TileLoader::finished(const QString& name, QNetworkReply* reply) {
    reply->deleteLater();
    const auto found = fetches_.find(name);
    if (found == fetches_.end() || found->reply != reply) {
        return;
    }
    // Taken out before any signal goes out, so that a slot asking for this tile again starts a new
    // fetch and finds the host's count already lowered.
    Fetch fetch = std::move(*found);
    fetches_.erase(found);
    inFlight_.remove(name);
    const QString host = fetch.url.host();
    --activeByHost_[host];

    const int status = httpStatusOf(reply);
    // Qt reports 4xx and 5xx answers as errors too, so a 404 ends here with its status.
    if (reply->error() != QNetworkReply::NoError) {
        // Not errorString(): it quotes the URL, key and all.
        const char* error =
            QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(int(reply->error()));
        failed(name, fetch, status, QString::fromLatin1(error));
    } else if (status == kNotModified && fetch.stale) {
        renewed(name, fetch, reply);
    } else if (status == kOk) {
        succeeded(name, fetch, reply);
    } else {
        failed(name, fetch, status, QStringLiteral("unexpected status"));
    }
    startQueued(host);
}

void TileLoader::succeeded(const QString& name, const Fetch& fetch, QNetworkReply* reply) {
    const QByteArray body = reply->readAll();
    // Decoded before it is stored, so an error page sent with status 200 never reaches the caches.
    std::optional<QImage> tile = mayBeImage(reply) ? TileDecoder::decode(body) : std::nullopt;
    if (!tile) {
        failed(name, fetch, kOk, QStringLiteral("the body is no tile image"));
        return;
    }
    store(name, recordOf(reply, body), *tile);
}

void TileLoader::renewed(const QString& name, Fetch& fetch, QNetworkReply* reply) {
    TileCacheRecord record = std::move(*fetch.stale);
    const TileCacheRecord answer = recordOf(reply, {});
    // The old body gets a new lifetime: a 304 with max-age=600 makes it fresh for ten more
    // minutes. The ETag and Last-Modified change only if the answer brings them.
    record.expires = answer.expires;
    if (!answer.etag.isEmpty()) {
        record.etag = answer.etag;
    }
    if (!answer.lastModified.isEmpty()) {
        record.lastModified = answer.lastModified;
    }
    // Memory spares a second decode, but clearMemory() may have emptied it since the request was
    // sent.
    std::optional<QImage> tile = memory_.find(name);
    if (!tile) {
        tile = TileDecoder::decode(record.body);
    }
    if (!tile) {
        failed(name, fetch, kNotModified, QStringLiteral("the cached tile does not decode"));
        return;
    }
    store(name, record, *tile);
}

// Leaves memory and disk as they are, so a stale tile stays usable. The failure is recorded before
// the signal, so a slot that asks again already meets the retry policy.
void TileLoader::failed(const QString& name, const Fetch& fetch, int httpStatus,
                        const QString& reason) {
    qCInfo(tileLoaderLog).noquote() << "tile not loaded:" << TileUrlPrivacy::forLog(fetch.url)
                                    << "status" << httpStatus << reason;
    retries_.recordFailure(name, httpStatus, nowMs_());
    emit tileFailed(name);
}

// The shared end of a new and a renewed tile. The signal comes last, so a slot that calls
// request() can find the tile in memory.
void TileLoader::store(const QString& name, const TileCacheRecord& record, const QImage& tile) {
    retries_.recordSuccess(name);
    disk_.write(name, record);
    memory_.insert(name, tile);
    emit tileLoaded(name, tile);
}

}  // namespace tarnwell::mapview
