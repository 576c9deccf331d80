/*
 * Tests the loader on its own, without a map view: sharing and queueing of requests, the caches in
 * memory and on disk, revalidation, and the waits after failures. Most tests make a loader, ask
 * for tiles and compare its answers with the server's log and the files in the cache folder. A
 * second loader on the same folder plays the part of a restarted program, since it starts with
 * empty memory but finds the files. Retry waits run on the test's clock, nowMs_, so no test has to
 * sit through ten seconds.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <memory>

#include "mapview/tile_disk_cache.h"
#include "mapview/tile_loader.h"
#include "mapview/tile_url_privacy.h"
#include "support/tile_server.h"
#include "test_deadline.h"

namespace tarnwell::mapview {
namespace {

using testing::TileAnswers;
using testing::TileServer;

const QByteArray kLoaderTestAgent = "com.example.tiles (Tarnwell 9.9.9)";

// A loader on the local server with a cache folder of its own and a clock the test moves.
class TileLoaderTest : public ::testing::Test {
protected:
    // Each call gives a loader with empty memory on the same folder. Pass a capacity to make the
    // disk cache evict.
    std::unique_ptr<TileLoader> makeLoader(
        qint64 diskCapacity = TileDiskCache::kDefaultCapacityBytes) {
        TileLoaderSettings settings;
        settings.diskFolder = cacheFolder();
        settings.diskCapacityBytes = diskCapacity;
        // Reads the member anew on each call, so moving nowMs_ also moves the time of loaders
        // already made. The fixture has to outlive them.
        settings.nowMs = [this] {
            return nowMs_;
        };
        return std::make_unique<TileLoader>(std::move(settings));
    }

    QString cacheFolder() const { return folder_.filePath(QStringLiteral("tiles")); }
    QString cacheFileOf(const TileId& tile) const {
        return cacheFolder() + QLatin1Char('/')
               + TileUrlPrivacy::cacheFileName(server_.urlFor(tile));
    }

    // Asks once and waits for the network's answer when one is coming.
    std::optional<QImage> load(TileLoader& loader, const TileId& tile) {
        // Connected before the request is made, so an answer cannot slip by unheard.
        TileAnswers answers(loader);
        TileLookup lookup = loader.request(server_.urlFor(tile), kLoaderTestAgent, this);
        // Nothing is on its way: the image is a cached tile, or none if the loader will not ask
        // now, as during a retry wait. When an answer is pending, the network's result is returned
        // instead, even if the lookup already held a stale tile.
        if (!lookup.pending) {
            return lookup.image;
        }
        return answers.waitFor(server_.urlFor(tile));
    }

    int requestsFor(const TileId& tile) const {
        int count = 0;
        for (const auto& request : server_.tileRequests()) {
            count += request.tile == tile ? 1 : 0;
        }
        return count;
    }

    // Rewrites the cached record of `tile` as expired an hour ago.
    void expire(const TileId& tile) {
        // Changes the file behind the loader's back. Callers let the first loader go before this
        // and make a new one afterwards, because a living loader could still answer from memory.
        TileDiskCache disk(cacheFolder());
        const QString name = TileUrlPrivacy::cacheFileName(server_.urlFor(tile));
        std::optional<TileCacheRecord> record = disk.read(name);
        // In a helper this leaves only expire(), not the test that called it.
        ASSERT_TRUE(record);
        // Expiry is a real date, so it is counted from the system clock and not from nowMs_, which
        // serves the retry waits.
        record->expires = QDateTime::currentDateTimeUtc().addSecs(-3600);
        disk.write(name, *record);
    }

    TileServer server_;
    QTemporaryDir folder_;
    qint64 nowMs_ = 1'000'000;
};

TEST_F(TileLoaderTest, FetchesATileOnceForTwoRequestersWithItsUserAgentAndKey) {
    auto loader = makeLoader();
    TileAnswers answers(*loader);
    const TileId tile{3, 4, 2};
    // Only its address matters: it tells the loader that a second requester is asking.
    int otherView = 0;

    EXPECT_TRUE(loader->request(server_.urlFor(tile), kLoaderTestAgent, this).pending);
    // No events are handled between the two calls, so the first request is still open and the
    // second has to join it.
    EXPECT_TRUE(loader->request(server_.urlFor(tile), kLoaderTestAgent, &otherView).pending);
    const std::optional<QImage> image = answers.waitFor(server_.urlFor(tile));

    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(256, 256));
    const auto requests = server_.tileRequests();
    // Two askers, yet one request on the server.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].tile, tile);
    EXPECT_EQ(requests[0].userAgent, QString::fromLatin1(kLoaderTestAgent));
    EXPECT_EQ(requests[0].key, QLatin1String(TileServer::kKey));
    EXPECT_EQ(answers.count(), 1);
}

TEST_F(TileLoaderTest, KeepsAtMostSixRequestsInFlightPerHost) {
    auto loader = makeLoader();
    TileAnswers answers(*loader);
    // Keeps the first requests open while the rest are queued, so the count below is taken at its
    // highest.
    server_.addTileFault({{"delayMs", 300}});
    QList<TileId> tiles;
    for (int x = 0; x < 10; ++x) {
        tiles.append({4, x, 3});
        loader->request(server_.urlFor(tiles.last()), kLoaderTestAgent, this);
    }

    // Ten tiles were asked for, so with six in flight four are waiting for a free place.
    EXPECT_EQ(loader->requestsInFlight(), TileLoader::kRequestsPerHost);
    for (const TileId& tile : tiles) {
        EXPECT_TRUE(answers.waitFor(server_.urlFor(tile))) << tile.x;
    }
    // Each waiting tile was sent in its turn, and none twice: ten in all.
    EXPECT_EQ(server_.tileRequests().size(), tiles.size());
}

TEST_F(TileLoaderTest, DropsAQueuedRequestNobodyNeedsAndFinishesOneAlreadySent) {
    auto loader = makeLoader();
    TileAnswers answers(*loader);
    server_.addTileFault({{"delayMs", 300}});
    QList<TileId> tiles;
    // Two more than may be in flight: tiles 0 to 5 are sent at once, 6 and 7 wait in the queue.
    for (int x = 0; x < 8; ++x) {
        tiles.append({4, x, 5});
        loader->request(server_.urlFor(tiles.last()), kLoaderTestAgent, this);
    }

    // Takes this requester off all eight tiles. The two in the queue are then wanted by nobody and
    // dropped, while the six already sent run to their end.
    loader->cancelAll(this);

    EXPECT_TRUE(answers.waitFor(server_.urlFor(tiles[0])));
    EXPECT_TRUE(QTest::qWaitFor([&] { return loader->requestsInFlight() == 0; },
                                tarnwell::testing::remainingTestWaitMs()));
    // Only the six sent ones ever reached the server. The wait above gives a wrongly kept seventh
    // the time to show up in the log.
    EXPECT_EQ(server_.tileRequests().size(), TileLoader::kRequestsPerHost);
    EXPECT_TRUE(QFile::exists(cacheFileOf(tiles[0]))) << "a tile that came is cached";
    EXPECT_FALSE(answers.answered(server_.urlFor(tiles[7])));
}

TEST_F(TileLoaderTest, CachedTilesAreReadWithoutRequests) {
    const TileId tile{5, 10, 12};
    // Fetched now because the last case stops the server, and cleared from the log because it is a
    // tile request like the others.
    const QByteArray body = server_.tileBody(tile);
    server_.process.clearRequests();
    struct Case {
        const char* name;
        // Gets the tile once more after a first load, as the case says.
        std::function<std::optional<QImage>(std::unique_ptr<TileLoader>&)> again;
    };
    const Case cases[] = {
        {"a second view of the same process",
         [this, tile](std::unique_ptr<TileLoader>& loader) {
             // A new requester on the same loader gets the tile directly from the lookup, with no
             // signal to wait for.
             int secondView = 0;
             return loader->request(server_.urlFor(tile), kLoaderTestAgent, &secondView).image;
         }},
        {"a restarted process",
         [this, tile](std::unique_ptr<TileLoader>& loader) {
             // The new loader is made before the old one is destroyed, so it opens the folder with
             // the finished tile already in it.
             loader = makeLoader();
             return load(*loader, tile);
         }},
        {"a restarted process with the server stopped",
         [this, tile](std::unique_ptr<TileLoader>& loader) {
             loader = makeLoader();
             // The server stays stopped from here on, so this case has to be the last in the list.
             server_.process.stop();
             return load(*loader, tile);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty folder, so its first load has to come from the server, or
        // for the last case from before it was stopped.
        QDir(cacheFolder()).removeRecursively();
        auto loader = makeLoader();
        ASSERT_TRUE(load(*loader, tile));
        const qsizetype requestsBefore = server_.tileRequests().size();

        const std::optional<QImage> image = c.again(loader);

        ASSERT_TRUE(image);
        EXPECT_EQ(*image, QImage::fromData(body));
        // The log is read from the server itself, so it can be compared only while that is
        // running.
        if (server_.process.processId() != 0) {
            EXPECT_EQ(server_.tileRequests().size(), requestsBefore);
        }
    }
}

TEST_F(TileLoaderTest, AnExpiredTileIsRevalidatedAndANotModifiedRenewsIt) {
    const TileId tile{6, 20, 30};
    {
        // The block ends the first loader, and its memory with it; what remains is the file that
        // expire() then changes.
        auto first = makeLoader();
        ASSERT_TRUE(load(*first, tile));
    }
    expire(tile);
    auto loader = makeLoader();
    TileAnswers answers(*loader);

    const TileLookup lookup = loader->request(server_.urlFor(tile), kLoaderTestAgent, this);

    // An expired tile is the one case with both an image and a pending answer: the old picture is
    // shown at once and the server is asked meanwhile.
    ASSERT_TRUE(lookup.image) << "the stale tile shows while it is revalidated";
    EXPECT_TRUE(lookup.pending);
    // A not-modified answer is reported as a loaded tile too, with an image, though the server
    // sends no body with it.
    EXPECT_TRUE(answers.waitFor(server_.urlFor(tile)));
    const auto requests = server_.tileRequests();
    ASSERT_EQ(requests.size(), 2);
    // The first request was the plain download; the second carries the stored etag, so that the
    // server can answer "not modified".
    EXPECT_FALSE(requests[1].ifNoneMatch.isEmpty());
    std::optional<TileCacheRecord> renewed =
        TileDiskCache(cacheFolder()).read(TileUrlPrivacy::cacheFileName(server_.urlFor(tile)));
    ASSERT_TRUE(renewed);
    // expire() left the date an hour in the past, so one more than 3000 seconds ahead can only
    // come from the second answer.
    EXPECT_GT(renewed->expires, QDateTime::currentDateTimeUtc().addSecs(3000));
    EXPECT_EQ(renewed->etag.toStdString(), requests[1].ifNoneMatch.toStdString());
    // The body has to be carried over from the old record, as a not-modified answer brings none.
    EXPECT_EQ(*lookup.image, QImage::fromData(renewed->body));
}

TEST_F(TileLoaderTest, AnExpiredTileStillShowsWhenTheServerIsGone) {
    const TileId tile{6, 21, 30};
    {
        auto first = makeLoader();
        ASSERT_TRUE(load(*first, tile));
    }
    expire(tile);
    // Stopped only after the tile was cached, so revalidating meets a refused connection.
    server_.process.stop();
    auto loader = makeLoader();
    TileAnswers answers(*loader);

    const TileLookup lookup = loader->request(server_.urlFor(tile), kLoaderTestAgent, this);

    ASSERT_TRUE(lookup.image);
    EXPECT_FALSE(answers.waitFor(server_.urlFor(tile))) << "revalidating failed";
    // The failure must cost neither copy: the stale tile stays in memory and its file stays on
    // disk for the next run.
    EXPECT_TRUE(loader->memoryTile(server_.urlFor(tile)));
    EXPECT_TRUE(QFile::exists(cacheFileOf(tile)));
}

TEST_F(TileLoaderTest, ACorruptCacheFileIsRefetchedAndReplaced) {
    const TileId tile{7, 40, 50};
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"garbage", QByteArray("not a cache record at all")},
        {"truncated", QByteArray()},  // filled with half the real file below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(cacheFolder()).removeRecursively();
        {
            auto first = makeLoader();
            // Writes a sound file first, which gives the test the right name and the real content
            // to cut in half.
            ASSERT_TRUE(load(*first, tile));
        }
        QFile file(cacheFileOf(tile));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QByteArray whole = file.readAll();
        // Empties the file and goes back to its start, so the shorter content leaves no tail of
        // the old record and no gap before it.
        file.resize(0);
        file.seek(0);
        file.write(c.content.isEmpty() ? whole.left(whole.size() / 2) : c.content);
        file.close();
        // From here on a single request means one new download, without a second try.
        server_.process.clearRequests();

        auto loader = makeLoader();
        ASSERT_TRUE(load(*loader, tile));

        // Has to come before tileBody() below, which adds a request of its own for the same tile.
        EXPECT_EQ(server_.tileRequests().size(), 1);
        const std::optional<TileCacheRecord> replaced =
            TileDiskCache(cacheFolder()).read(TileUrlPrivacy::cacheFileName(server_.urlFor(tile)));
        ASSERT_TRUE(replaced);
        EXPECT_EQ(replaced->body, server_.tileBody(tile));
    }
}

TEST_F(TileLoaderTest, TheCapEvictsTheLeastRecentlyUsedTile) {
    const TileId first{8, 1, 1};
    const TileId second{8, 2, 2};
    const TileId third{8, 3, 3};
    qint64 twoTiles = 0;
    {
        auto measuring = makeLoader();
        ASSERT_TRUE(load(*measuring, first));
        ASSERT_TRUE(load(*measuring, second));
        // Real file sizes, because a record takes more than its PNG alone. The capacity below adds
        // 512 bytes, so that the first and third tile fit together even if the third is slightly
        // larger than the second.
        twoTiles = QFileInfo(cacheFileOf(first)).size() + QFileInfo(cacheFileOf(second)).size();
    }
    {
        // A restart reads the first tile from disk, so the second is the least recently used.
        auto restarted = makeLoader(twoTiles + 512);
        ASSERT_TRUE(load(*restarted, first));
        // Brings the folder over its capacity, which pushes out the tile that has gone unused the
        // longest.
        ASSERT_TRUE(load(*restarted, third));
    }

    EXPECT_TRUE(QFile::exists(cacheFileOf(first)));
    EXPECT_FALSE(QFile::exists(cacheFileOf(second)));
    EXPECT_TRUE(QFile::exists(cacheFileOf(third)));
}

TEST_F(TileLoaderTest, TheKeyAppearsNowhereInTheCacheFolder) {
    auto loader = makeLoader();
    for (const TileId& tile : {TileId{2, 1, 1}, TileId{9, 100, 200}, TileId{12, 2000, 1500}}) {
        ASSERT_TRUE(load(*loader, tile));
    }

    int files = 0;
    // Searches the whole temporary folder, not just the tiles, and looks at both the paths and the
    // raw bytes. The key is part of each address, so an address stored as it is would be found.
    for (QDirIterator it(folder_.path(), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString path = it.next();
        ++files;
        EXPECT_FALSE(path.contains(QLatin1String(TileServer::kKey))) << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains(TileServer::kKey)) << path.toStdString();
    }
    // Shows that the loop had files to search, one for each tile and nothing besides.
    EXPECT_EQ(files, 3);
}

TEST_F(TileLoaderTest, AnUnusableCacheFolderLeavesMemoryCachingOnly) {
    // With a regular file in its place the cache folder cannot be made.
    QFile blocker(cacheFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the folder should be";
    blocker.close();
    auto loader = makeLoader();
    const TileId tile{4, 2, 2};

    ASSERT_TRUE(load(*loader, tile));
    // Asks the same loader again. The disk holds nothing, so the image can only come from memory,
    // and the count below stays at one.
    EXPECT_TRUE(loader->request(server_.urlFor(tile), kLoaderTestAgent, this).image);

    EXPECT_EQ(server_.tileRequests().size(), 1);
}

// The PNG with its header claiming `side` × `side` pixels (its CRC no longer fits either).
QByteArray withClaimedSide(QByteArray png, quint32 side) {
    // Width and height are big-endian numbers at bytes 16 and 20 of a PNG. The array is passed by
    // value, so the caller's tile stays as it was.
    qToBigEndian<quint32>(side, png.data() + 16);
    qToBigEndian<quint32>(side, png.data() + 20);
    return png;
}

// Each fault on a first request: nothing is drawn, nothing is cached, and the tile is asked again
// no sooner than ten seconds later (a 404 never again in the run).
TEST_F(TileLoaderTest, AFaultyAnswerIsNeitherDrawnNorCachedAndWaitsBeforeItIsAskedAgain) {
    // Fetched before any fault is set, so the cut, enlarged and mislabelled bodies are all made
    // from a tile that is sound.
    const QByteArray realTile = server_.tileBody({1, 0, 0});
    // In the last row the body is a perfect tile, so its content type alone has to get it refused.
    const struct {
        const char* name;
        nlohmann::ordered_json fault;
        bool retried;
    } cases[] = {
        {"404", {{"status", 404}}, false},
        {"403", {{"status", 403}}, true},
        {"429", {{"status", 429}}, true},
        {"500", {{"status", 500}}, true},
        {"503", {{"status", 503}}, true},
        {"dropped connection", {{"drop", true}}, true},
        {"undecodable body",
         {{"bodyBase64", QByteArray("not an image at all").toBase64().toStdString()},
          {"contentType", "image/png"}},
         true},
        {"truncated PNG",
         {{"bodyBase64", realTile.left(realTile.size() / 2).toBase64().toStdString()},
          {"contentType", "image/png"}},
         true},
        {"HTML body",
         {{"body", "<html><body>Sign in to the Wi-Fi</body></html>"}, {"contentType", "text/html"}},
         true},
        {"header claiming 60000 x 60000",
         {{"bodyBase64", withClaimedSide(realTile, 60000).toBase64().toStdString()},
          {"contentType", "image/png"}},
         true},
        {"a real tile as the wrong content type",
         {{"bodyBase64", realTile.toBase64().toStdString()}, {"contentType", "text/html"}},
         true},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new column for each row, 1, 2, 3 and so on, so neither a file nor a count from an
        // earlier fault can affect the next.
        const TileId tile{10, ++row, 7};
        auto loader = makeLoader();
        nlohmann::ordered_json fault = c.fault;
        // The fault is used up by the first request, so a retry meets a healthy server and has to
        // succeed.
        fault["times"] = 1;
        server_.addTileFault(fault);
        server_.process.clearRequests();

        EXPECT_FALSE(load(*loader, tile));
        EXPECT_FALSE(QFile::exists(cacheFileOf(tile))) << "nothing cached";
        EXPECT_FALSE(loader->memoryTile(server_.urlFor(tile)));

        // For the first row the failure falls at 1'000'000: at 1'009'000 the loader must not ask
        // yet, and at 1'010'000 it may. The clock runs on through the rows, but each wait counts
        // from its own failure.
        nowMs_ += 9'000;
        EXPECT_FALSE(loader->request(server_.urlFor(tile), kLoaderTestAgent, this).pending);
        nowMs_ += 1'000;
        // For the 404 the loader sends nothing, so load() returns the empty lookup at once and the
        // count stays at one.
        EXPECT_EQ(load(*loader, tile).has_value(), c.retried);
        EXPECT_EQ(requestsFor(tile), c.retried ? 2 : 1);
    }
}

TEST_F(TileLoaderTest, RefusesAddressesThatAreNotHttp) {
    auto loader = makeLoader();
    // The last one parses as a relative address without a scheme. All three are turned down in the
    // lookup itself, with nothing pending, so there is no answer to wait for.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/1/2/3.png", "not a url"}) {
        const TileLookup lookup = loader->request(QUrl(QString::fromLatin1(url)), "", this);
        EXPECT_FALSE(lookup.image) << url;
        EXPECT_FALSE(lookup.pending) << url;
    }
}

}  // namespace
}  // namespace tarnwell::mapview
