/*
 * Pins how the tile cache spends a byte budget: tiles leave by age of last use, and a successful
 * find counts as a use. Budgets are derived from the byte size of real test images, so the
 * expected totals stay exact.
 */
#include <gtest/gtest.h>

#include "mapview/tile_memory_cache.h"

namespace tarnwell::mapview {
namespace {

QImage tileOfBytes(int side) {
    // Four bytes a pixel: a side of 16 makes 16 × 16 × 4 = 1024 bytes.
    QImage tile(side, side, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::green);
    return tile;
}

TEST(TileMemoryCacheTest, DropsTheLeastRecentlyUsedPastTheCapacity) {
    const qint64 oneTile = tileOfBytes(16).sizeInBytes();
    TileMemoryCache cache(3 * oneTile);
    cache.insert("a", tileOfBytes(16));
    cache.insert("b", tileOfBytes(16));
    cache.insert("c", tileOfBytes(16));
    ASSERT_TRUE(cache.find("a").has_value());  // "b" is now the least recently used
    cache.insert("d", tileOfBytes(16));
    EXPECT_FALSE(cache.find("b").has_value());
    EXPECT_TRUE(cache.find("a").has_value());
    EXPECT_TRUE(cache.find("c").has_value());
    EXPECT_TRUE(cache.find("d").has_value());
    EXPECT_EQ(cache.sizeBytes(), 3 * oneTile);
}

TEST(TileMemoryCacheTest, ReplacingATileCountsItOnceAndAnOversizeTileIsNotKept) {
    TileMemoryCache cache(tileOfBytes(16).sizeInBytes() * 2);
    cache.insert("a", tileOfBytes(8));
    cache.insert("a", tileOfBytes(16));
    EXPECT_EQ(cache.count(), 1);
    EXPECT_EQ(cache.sizeBytes(), tileOfBytes(16).sizeInBytes());
    // 64 × 64 pixels take 16384 bytes against a budget of 2048, so the tile is refused without
    // evicting "a" to make room.
    cache.insert("huge", tileOfBytes(64));
    EXPECT_FALSE(cache.find("huge").has_value());
    EXPECT_TRUE(cache.find("a").has_value());
    cache.remove("a");
    EXPECT_EQ(cache.sizeBytes(), 0);
}

}  // namespace
}  // namespace tarnwell::mapview
