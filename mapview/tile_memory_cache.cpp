/*
 * Keeps a recency list, a name index into it and a byte total in step. A hit moves its entry to
 * the front, an insert goes in at the front, and eviction takes from the back until the total
 * fits.
 */
#include "mapview/tile_memory_cache.h"

namespace tarnwell::mapview {

std::optional<QImage> TileMemoryCache::find(const QString& name) {
    const auto found = byName_.constFind(name);
    if (found == byName_.constEnd()) {
        return std::nullopt;
    }
    // Splicing moves the node without copying it, so the iterator held in the index stays valid.
    entries_.splice(entries_.begin(), entries_, *found);
    return entries_.front().tile;
}

void TileMemoryCache::insert(const QString& name, const QImage& tile) {
    remove(name);
    if (tile.sizeInBytes() > capacityBytes_) {
        return;
    }
    entries_.push_front({name, tile});
    byName_.insert(name, entries_.begin());
    sizeBytes_ += tile.sizeInBytes();
    evictPastCapacity();
}

void TileMemoryCache::remove(const QString& name) {
    const auto found = byName_.find(name);
    if (found == byName_.end()) {
        return;
    }
    sizeBytes_ -= (*found)->tile.sizeInBytes();
    // When evicting, `name` refers to the string inside this entry, so it must not be read after
    // the erase.
    entries_.erase(*found);
    byName_.erase(found);
}

void TileMemoryCache::clear() {
    byName_.clear();
    entries_.clear();
    sizeBytes_ = 0;
}

void TileMemoryCache::evictPastCapacity() {
    while (sizeBytes_ > capacityBytes_ && !entries_.empty()) {
        remove(entries_.back().name);
    }
}

}  // namespace tarnwell::mapview
