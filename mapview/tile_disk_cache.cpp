/*
 * Keeps tile records as files in one folder and holds their total size under a limit. At the start
 * the folder is indexed into usage_, which from then on decides what exists: read() looks there
 * before it opens a file, write() replaces the file and then updates the index, and remove() drops
 * both. Successful reads and writes pass through noteUse(), which keeps sizeBytes_ equal to the
 * sum of the entries and numbers the uses for eviction. After the first failed write, usable_
 * stays false for the object's life.
 */
#include "mapview/tile_disk_cache.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimeZone>
#include <algorithm>

namespace tarnwell::mapview {
namespace {

Q_LOGGING_CATEGORY(tileDiskCacheLog, "tarnwell.mapview.tiles")

constexpr quint32 kRecordMagic = 0x54574c31;  // "TWL1"

// The fields must be written in the order decodedRecord() reads them, with the same stream
// version, or files from earlier runs are thrown away as unreadable.
QByteArray encodedRecord(const TileCacheRecord& record) {
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_6_0);
    stream << kRecordMagic << record.etag << record.lastModified
           << record.expires.toMSecsSinceEpoch() << record.body;
    return bytes;
}

std::optional<TileCacheRecord> decodedRecord(const QByteArray& bytes) {
    QDataStream stream(bytes);
    stream.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    qint64 expiresMs = 0;
    TileCacheRecord record;
    stream >> magic >> record.etag >> record.lastModified >> expiresMs >> record.body;
    // Bytes left over count as damage, as does an empty body, which could never be drawn.
    if (stream.status() != QDataStream::Ok || magic != kRecordMagic || !stream.atEnd()
        || record.body.isEmpty()) {
        return std::nullopt;
    }
    record.expires = QDateTime::fromMSecsSinceEpoch(expiresMs, Qt::UTC);
    return record;
}

}  // namespace

TileDiskCache::TileDiskCache(QString folder, qint64 capacityBytes)
    : folder_(std::move(folder)), capacityBytes_(capacityBytes) {
    if (!QDir().mkpath(folder_)) {
        turnOff(QStringLiteral("the folder cannot be made"));
        return;
    }
    indexFolder();
}

QString TileDiskCache::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
           + QStringLiteral("/tiles");
}

bool TileDiskCache::isCacheName(const QString& name) {
    static const QRegularExpression kCacheName(QStringLiteral("^[0-9a-f]{64}$"));
    return kCacheName.match(name).hasMatch();
}

QString TileDiskCache::pathFor(const QString& name) const {
    return folder_ + QLatin1Char('/') + name;
}

void TileDiskCache::indexFolder() {
    // Time order reversed is oldest first, so the files used longest ago get the lowest use
    // numbers.
    QFileInfoList files = QDir(folder_).entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
    for (const QFileInfo& file : files) {
        if (isCacheName(file.fileName())) {
            noteUse(file.fileName(), file.size());
        }
    }
    evictPastCapacity();
}

std::optional<TileCacheRecord> TileDiskCache::read(const QString& name) {
    if (!usable_ || !isCacheName(name) || !usage_.contains(name)) {
        return std::nullopt;
    }
    QFile file(pathFor(name));
    if (!file.open(QIODevice::ReadOnly)) {
        // The entry goes too, so that its bytes no longer count towards the size.
        remove(name);
        return std::nullopt;
    }
    std::optional<TileCacheRecord> record = decodedRecord(file.readAll());
    if (!record) {
        qCWarning(tileDiskCacheLog) << "removing an unreadable cached tile" << name;
        // Windows does not delete a file that is still open.
        file.close();
        remove(name);
        return std::nullopt;
    }
    // The file's time carries the order of use over to the next run.
    file.setFileTime(QDateTime::currentDateTimeUtc(), QFileDevice::FileModificationTime);
    noteUse(name, file.size());
    return record;
}

void TileDiskCache::write(const QString& name, const TileCacheRecord& record) {
    if (!usable_ || !isCacheName(name)) {
        return;
    }
    const QByteArray bytes = encodedRecord(record);
    QSaveFile file(pathFor(name));
    // QSaveFile writes to a temporary file until commit(), so a failure leaves an earlier record
    // as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        turnOff(file.errorString());
        return;
    }
    noteUse(name, bytes.size());
    evictPastCapacity();
}

void TileDiskCache::remove(const QString& name) {
    if (!isCacheName(name)) {
        return;
    }
    QFile::remove(pathFor(name));
    const auto found = usage_.constFind(name);
    if (found != usage_.constEnd()) {
        sizeBytes_ -= found->bytes;
        usage_.erase(found);
    }
}

void TileDiskCache::noteUse(const QString& name, qint64 bytes) {
    Usage& usage = usage_[name];
    // A new name starts at 0 bytes and adds its full size; replacing 10000 bytes with 12000 adds
    // 2000.
    sizeBytes_ += bytes - usage.bytes;
    usage.bytes = bytes;
    // A counter rather than the time, so two uses within one millisecond still have an order.
    usage.lastUsedMs = ++useCounter_;
}

void TileDiskCache::evictPastCapacity() {
    if (sizeBytes_ <= capacityBytes_) {
        return;
    }
    QList<QString> names = usage_.keys();
    std::sort(names.begin(), names.end(), [this](const QString& a, const QString& b) {
        return usage_.value(a).lastUsedMs < usage_.value(b).lastUsedMs;
    });
    // Least recently used first; a record larger than the whole capacity therefore ends by
    // removing itself.
    for (const QString& name : names) {
        if (sizeBytes_ <= capacityBytes_) {
            break;
        }
        remove(name);
    }
}

void TileDiskCache::turnOff(const QString& reason) {
    if (usable_) {
        qCWarning(tileDiskCacheLog).noquote()
            << "tile disk cache off, tiles are kept in memory only:" << reason;
    }
    usable_ = false;
}

}  // namespace tarnwell::mapview
