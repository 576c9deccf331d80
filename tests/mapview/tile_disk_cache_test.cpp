/*
 * Exercises the tile cache on disk and the expiry rules of its records. Each cache test works in a
 * temporary folder of its own, writes records under hashed names and then looks both at what the
 * cache returns and at the files themselves. The records carry fixed dates, so no result depends
 * on the day the tests run.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include "mapview/tile_disk_cache.h"

namespace tarnwell::mapview {
namespace {

// Gives 64 lowercase hex digits, the form of name the cache accepts; a name of another form is
// tried in the test with "../outside".
QString nameOf(const char* text) {
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

// The fixed expiry, 16 December 2026 at 10:00 UTC, is what the staleness checks at the end of the
// file count on.
TileCacheRecord recordOf(QByteArray body) {
    return {std::move(body), "\"etag-1\"", "Tue, 15 Dec 2026 10:00:00 GMT",
            QDateTime(QDate(2026, 12, 16), QTime(10, 0), Qt::UTC)};
}

TEST(TileDiskCacheTest, TileWrittenOnceReadsBackInALaterRun) {
    QTemporaryDir folder;
    TileDiskCache(folder.path()).write(nameOf("a"), recordOf("tile-bytes"));
    // The first cache object is already gone, so the second can find the tile only on disk.
    TileDiskCache later(folder.path());
    const std::optional<TileCacheRecord> record = later.read(nameOf("a"));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->body, "tile-bytes");
    EXPECT_EQ(record->etag, "\"etag-1\"");
    EXPECT_EQ(record->lastModified, "Tue, 15 Dec 2026 10:00:00 GMT");
    EXPECT_EQ(record->expires, recordOf("").expires);
    EXPECT_FALSE(later.read(nameOf("b")).has_value());
}

TEST(TileDiskCacheTest, DamagedFilesAreRemoved) {
    for (const QByteArray& damage : {QByteArray("garbage"), QByteArray()}) {
        QTemporaryDir folder;
        TileDiskCache cache(folder.path());
        cache.write(nameOf("a"), recordOf(QByteArray(500, 'x')));
        QFile file(folder.filePath(nameOf("a")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray whole = file.readAll();
        file.resize(0);
        // The empty entry stands for a truncated file: the real one without its last 10 bytes. Its
        // start is still whole, so the cache has to notice the missing end.
        file.write(damage.isEmpty() ? whole.left(whole.size() - 10) : damage);
        file.close();
        EXPECT_FALSE(cache.read(nameOf("a")).has_value());
        EXPECT_FALSE(QFile::exists(folder.filePath(nameOf("a"))));
        EXPECT_EQ(cache.sizeBytes(), 0);
    }
}

TEST(TileDiskCacheTest, CapacityDropsTheLeastRecentlyUsed) {
    QTemporaryDir folder;
    const QByteArray body(1000, 'x');
    // Room for three records of 1000 body bytes plus their headers, but not for four, whose bodies
    // alone take 4000.
    TileDiskCache cache(folder.path(), 3500);
    cache.write(nameOf("a"), recordOf(body));
    cache.write(nameOf("b"), recordOf(body));
    cache.write(nameOf("c"), recordOf(body));
    // The read makes "a" the most recently used, which leaves "b" as the oldest when "d" needs
    // room. Without it "a" would be the one to go.
    ASSERT_TRUE(cache.read(nameOf("a")).has_value());
    cache.write(nameOf("d"), recordOf(body));
    EXPECT_FALSE(cache.read(nameOf("b")).has_value());
    EXPECT_TRUE(cache.read(nameOf("a")).has_value());
    EXPECT_TRUE(cache.read(nameOf("d")).has_value());
    EXPECT_LE(cache.sizeBytes(), 3500);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 3);
}

TEST(TileDiskCacheTest, NamesThatAreNoHashNeverReachTheFileSystem) {
    QTemporaryDir folder;
    QFile outside(folder.filePath("outside"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("secret");
    outside.close();
    TileDiskCache cache(folder.filePath("tiles"));
    // From the "tiles" folder this name leads to the file written above, so a cache that joined it
    // to its path unchecked would overwrite that file or read it back.
    cache.write("../outside", recordOf("overwritten"));
    EXPECT_FALSE(cache.read("../outside").has_value());
    ASSERT_TRUE(outside.open(QIODevice::ReadOnly));
    EXPECT_EQ(outside.readAll(), "secret");
}

TEST(TileDiskCacheTest, FolderThatCannotBeMadeLeavesTheCacheOff) {
    QTemporaryDir folder;
    QFile blocker(folder.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A folder cannot be made below a regular file, whatever the rights of the user running the
    // test.
    TileDiskCache cache(folder.filePath("file/tiles"));
    EXPECT_FALSE(cache.isUsable());
    // Callers need not ask isUsable() first: writing does nothing and reading finds nothing.
    cache.write(nameOf("a"), recordOf("x"));
    EXPECT_FALSE(cache.read(nameOf("a")).has_value());
}

TEST(TileCacheRecordTest, ExpiryFollowsMaxAgeElseSevenDays) {
    const QDateTime now(QDate(2026, 12, 15), QTime(12, 0), Qt::UTC);
    struct Case {
        QByteArray cacheControl;
        qint64 seconds;
    };
    // The directive counts in any letter case and after other directives. With none, or with a
    // value that is no number, the expiry is seven days ahead, 604800 seconds, and so it is for
    // "no-store".
    for (const Case& c : {Case{"max-age=3600", 3600}, Case{"public, Max-Age=60", 60},
                          Case{"no-store", 7 * 24 * 3600}, Case{"", 7 * 24 * 3600},
                          Case{"max-age=abc", 7 * 24 * 3600}}) {
        EXPECT_EQ(TileCacheRecord::expiryFrom(c.cacheControl, now), now.addSecs(c.seconds))
            << c.cacheControl.data();
    }
    // A record is stale from the very second it expires. `now` lies 22 hours before that, so there
    // it is still fresh.
    EXPECT_TRUE(recordOf("x").isStale(QDateTime(QDate(2026, 12, 16), QTime(10, 0), Qt::UTC)));
    EXPECT_FALSE(recordOf("x").isStale(now));
}

}  // namespace
}  // namespace tarnwell::mapview
