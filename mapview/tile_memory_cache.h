#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <list>
#include <optional>

namespace tarnwell::mapview {

// Decoded tiles by cache name, the least recently used dropped once their pixels pass
// `capacityBytes` (64 MiB unless told). A tile larger than the whole capacity is not kept.
class TileMemoryCache {
public:
    static constexpr qint64 kDefaultCapacityBytes = 64LL * 1024 * 1024;

    explicit TileMemoryCache(qint64 capacityBytes = kDefaultCapacityBytes)
        : capacityBytes_(capacityBytes) {}

    // The tile, marked as just used; none when it is not held.
    std::optional<QImage> find(const QString& name);
    void insert(const QString& name, const QImage& tile);
    void remove(const QString& name);
    void clear();

    qint64 sizeBytes() const { return sizeBytes_; }
    qsizetype count() const { return entries_.size(); }

private:
    struct Entry {
        QString name;
        QImage tile;
    };
    using Entries = std::list<Entry>;

    void evictPastCapacity();

    qint64 capacityBytes_;
    qint64 sizeBytes_ = 0;
    Entries entries_;  // most recently used first
    QHash<QString, Entries::iterator> byName_;
};

}  // namespace tarnwell::mapview
