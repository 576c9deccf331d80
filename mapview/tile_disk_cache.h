#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "mapview/tile_cache_record.h"

namespace tarnwell::mapview {

// Tile bodies on disk, one file per tile named by its cache name (a SHA-256 in hex; any other
// name is refused, so no file outside the folder is ever read). Files are written whole with
// QSaveFile; past `capacityBytes` (256 MiB unless told) the least recently used go. A file that
// does not read back whole is removed. When the folder cannot be made or written, the cache
// logs one line and turns itself off: reads find nothing and writes are dropped.
class TileDiskCache {
public:
    static constexpr qint64 kDefaultCapacityBytes = 256LL * 1024 * 1024;

    explicit TileDiskCache(QString folder, qint64 capacityBytes = kDefaultCapacityBytes);

    // The user's cache folder for tiles.
    static QString defaultFolder();

    bool isUsable() const { return usable_; }
    std::optional<TileCacheRecord> read(const QString& name);
    void write(const QString& name, const TileCacheRecord& record);
    void remove(const QString& name);
    qint64 sizeBytes() const { return sizeBytes_; }

private:
    struct Usage {
        qint64 bytes = 0;
        qint64 lastUsedMs = 0;
    };

    static bool isCacheName(const QString& name);
    QString pathFor(const QString& name) const;
    void indexFolder();
    void noteUse(const QString& name, qint64 bytes);
    void evictPastCapacity();
    void turnOff(const QString& reason);

    QString folder_;
    qint64 capacityBytes_;
    qint64 sizeBytes_ = 0;
    qint64 useCounter_ = 0;
    bool usable_ = true;
    QHash<QString, Usage> usage_;
};

}  // namespace tarnwell::mapview
