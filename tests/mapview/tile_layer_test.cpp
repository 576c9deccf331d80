/*
 * Drives a tile layer in a map view against the local server and compares the view's picture with
 * the tiles the server was asked for. A test moves the view, waits until the layer is settled and
 * then looks at tile placement, the request log or the cache folder. Server faults such as delays
 * and error answers hold the layer in states that would otherwise pass too quickly to see. The
 * order matters: a fault has to be set before the move whose requests it should meet.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "mapview/map_view.h"
#include "mapview/tile_coverage.h"
#include "mapview/tile_layer.h"
#include "mapview/tile_url_privacy.h"
#include "support/tile_checks.h"
#include "support/tile_server.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::mapview {
namespace {

using testing::TileServer;

const LatLng kHarrowgate{54.0, -1.55};

// A 1280 × 720 map view with one tile layer on the local server and a loader of its own.
class TileLayerTest : public ::testing::Test {
protected:
    TileLayerTest() {
        TileLoaderSettings settings;
        // A folder of the test's own, so no tile from another run can save a request that the test
        // counts on.
        settings.diskFolder = folder_.filePath(QStringLiteral("tiles"));
        loader_ = std::make_unique<TileLoader>(std::move(settings));
        loader_->setProduct(QStringLiteral("Tarnwell"), QStringLiteral("1.0.46"));
        view_ =
            std::make_unique<MapView>(MapOptions{.initialCenter = kHarrowgate, .initialZoom = 0});
        auto layer = std::make_unique<TileLayer>(
            TileLayerOptions{.urlTemplate = server_.urlTemplate(),
                             .userAgentPackageName = QStringLiteral("com.example.fieldmaps")},
            *loader_);
        // Kept for pendingCount(); the view owns the layer from the next line on.
        layer_ = layer.get();
        view_->layers().add(std::move(layer));
        view_->resize(1280, 720);
        view_->show();
        EXPECT_TRUE(
            QTest::qWaitForWindowExposed(view_.get(), tarnwell::testing::remainingTestWaitMs()));
        // Lets the tiles of the first view at zoom 0 come in before the log is cleared, so the
        // tests see only the requests they cause themselves.
        settledShot();
        server_.process.clearRequests();
    }

    void moveTo(double zoom, LatLng centre = kHarrowgate) {
        view_->moveTo(view_->camera().withCenter(centre).withZoom(zoom));
        // Paints before returning, so the layer has asked for its tiles and a test can read
        // pendingCount() straight away.
        view_->repaint();
    }

    // Waits for every answer and the fade-in, then takes the view's picture.
    QImage settledShot() {
        // A failed tile is no longer pending either, so this also returns when the server answers
        // with errors.
        EXPECT_TRUE(QTest::qWaitFor([this] { return layer_->pendingCount() == 0; },
                                    tarnwell::testing::remainingTestWaitMs()));
        // The new tiles faded in.
        EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(*view_));
        return view_->grab().toImage();
    }

    // Tiles in the order of the server's log, with a tile listed once for each time it was asked
    // for.
    QList<TileId> requestedTiles() const {
        QList<TileId> tiles;
        for (const auto& request : server_.tileRequests()) {
            tiles.append(request.tile);
        }
        return tiles;
    }

    TileServer server_;
    QTemporaryDir folder_;
    std::unique_ptr<TileLoader> loader_;
    std::unique_ptr<MapView> view_;
    TileLayer* layer_ = nullptr;
};

TEST_F(TileLayerTest, LoadsTheViewAndOneRingCentreFirstAndDrawsEachTileInItsPlace) {
    for (const double zoom : {3.0, 12.4, 7.6}) {
        SCOPED_TRACE(zoom);
        server_.process.clearRequests();
        moveTo(zoom);
        const QImage shot = settledShot();

        // The layer uses the nearest whole zoom: 12.4 takes tiles of zoom 12, drawn larger, and
        // 7.6 takes those of zoom 8, drawn smaller.
        const int tileZoom = int(std::lround(zoom));
        const QList<TileId> wanted = TileCoverage::tilesAround(view_->camera(), tileZoom, 1);
        const QList<TileId> requested = requestedTiles();
        ASSERT_FALSE(requested.isEmpty());
        // The first requests go out together, so the server may log them in any order.
        EXPECT_TRUE(requested.mid(0, TileLoader::kRequestsPerHost).contains(wanted.first()))
            << "the centre first";
        // Equal sets mean that no tile of the view or its ring of one was left out and none beyond
        // it was asked for.
        EXPECT_EQ(QSet<TileId>(requested.begin(), requested.end()),
                  QSet<TileId>(wanted.begin(), wanted.end()));
        const auto placement = testing::tilePlacement(shot, view_->camera(), tileZoom);
        EXPECT_GT(placement.inPlace, 0);
        EXPECT_EQ(placement.misplaced, 0);
    }
    // The log was cleared at the start of each round, so these are the requests of the last one,
    // zoom 7.6.
    for (const auto& request : server_.tileRequests()) {
        EXPECT_EQ(request.userAgent, QStringLiteral("com.example.fieldmaps (Tarnwell 1.0.46)"));
        EXPECT_EQ(request.key, QLatin1String(TileServer::kKey));
    }
}

TEST_F(TileLayerTest, EnlargesNativeTilesAboveTheirZoomAndDrawsNothingAboveTheHighest) {
    moveTo(21.3);
    const QImage enlarged = settledShot();
    // This loop would also pass with no requests at all; the check for tiles in place below rules
    // that out.
    for (const TileId& tile : requestedTiles()) {
        EXPECT_EQ(tile.z, 19);
    }
    EXPECT_EQ(testing::tilePlacement(enlarged, view_->camera(), 19).misplaced, 0);
    EXPECT_GT(testing::tilePlacement(enlarged, view_->camera(), 19).inPlace, 0);

    // The tiles of zoom 19 must not count against the next step, which allows no request at all.
    server_.process.clearRequests();
    moveTo(24.6);
    const QImage above = settledShot();

    EXPECT_TRUE(requestedTiles().isEmpty());
    EXPECT_TRUE(testing::isAll(above, view_->options().backgroundColor));
}

TEST_F(TileLayerTest, AncestorOrChildrenStandInWhileTilesLoad) {
    // From zoom 6 to 8 a tile two levels up stands in, drawn four times as wide and high. From 9
    // to 8 four tiles share the place of one, each at half its width and height.
    const struct {
        const char* name;
        LatLng centre;
        double loadedZoom;
        double nextZoom;
    } cases[] = {
        {"zooming in shows the parent enlarged", kHarrowgate, 6, 8},
        {"zooming out shows the children", {-41.29, 174.78}, 9, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves only the tiles of this case's loaded zoom in memory to stand in.
        loader_->clearMemory();
        moveTo(c.loadedZoom, c.centre);
        settledShot();
        server_.addTileFault({{"delayMs", 2000}});

        moveTo(c.nextZoom, c.centre);
        const QImage loading = view_->grab().toImage();

        EXPECT_GT(layer_->pendingCount(), 0);
        // The middle of the 1280 × 720 view, where the loaded tiles surely cover the next zoom as
        // well.
        const QPoint centre(640, 360);
        EXPECT_NE(loading.pixelColor(centre), view_->options().backgroundColor);
        server_.process.clearFaults();
        // Lets the slow tiles come in before the next case starts.
        settledShot();
    }
}

TEST_F(TileLayerTest, AFailedTileLeavesTheBackgroundAndIsAskedAgainWhenNextNeeded) {
    server_.addTileFault({{"status", 503}});
    // Empties the memory after the fault is set, so the tiles of zoom 0 cannot stand in for the
    // failed ones and the picture is plain background.
    loader_->clearMemory();
    moveTo(5);
    const QImage failed = settledShot();
    EXPECT_TRUE(testing::isAll(failed, view_->options().backgroundColor));
    const qsizetype asked = server_.tileRequests().size();

    server_.process.clearFaults();
    // At zoom 5 the world is 256 × 32 = 8192 pixels wide, about 23 to a degree, so 0.01 degrees is
    // a quarter of a pixel: the view changes but needs the same tiles.
    moveTo(5, {kHarrowgate.latitude, kHarrowgate.longitude + 0.01});
    settledShot();

    EXPECT_EQ(server_.tileRequests().size(), asked) << "not within ten seconds of the failure";
}

TEST_F(TileLayerTest, AViewAtRestFillsInTheFailedTilesOnceTheRetryWaitIsOver) {
    server_.addTileFault({{"status", 500}});
    loader_->clearMemory();
    moveTo(6);
    EXPECT_TRUE(testing::isAll(settledShot(), view_->options().backgroundColor));
    // The failed tiles are now waiting for their retry, which will find the server answering
    // normally.
    server_.process.clearFaults();

    // The view left alone: its retries come by themselves once their wait is over.
    const qsizetype asked = requestedTiles().size();
    // The failed requests are already in the count, so a longer log means that a tile was asked
    // for again. No clock is moved here; the test sits out the real wait.
    ASSERT_TRUE(tarnwell::testing::waitUntil([&] { return requestedTiles().size() > asked; },
                                             "the failed tiles asked for again"));
    const QImage filled = settledShot();

    const auto placement = testing::tilePlacement(filled, view_->camera(), 6);
    EXPECT_GT(placement.inPlace, 0);
    EXPECT_EQ(placement.misplaced, 0);
}

TEST_F(TileLayerTest, ATileArrivingAfterItsZoomWasLeftIsCachedButNotDrawn) {
    // Long enough that no tile of zoom 11 has arrived when the view moves on.
    server_.addTileFault({{"delayMs", 600}});
    moveTo(11);
    // The centre tile is asked for among the first, so its request has already been sent when the
    // view leaves zoom 11, not just queued.
    const TileId centreTile = TileCoverage::tilesAround(view_->camera(), 11, 0).first();
    ASSERT_EQ(layer_->pendingCount(), TileCoverage::tilesAround(view_->camera(), 11, 1).size());

    moveTo(14);
    const QImage shot = settledShot();

    // The layer no longer counts the tiles of zoom 11 as pending, so settledShot() does not wait
    // for them. The loader's own count does include them, and the file can be checked only once it
    // is zero.
    EXPECT_TRUE(QTest::qWaitFor([&] { return loader_->requestsInFlight() == 0; },
                                tarnwell::testing::remainingTestWaitMs()));
    const QString cacheFile = folder_.filePath(QStringLiteral("tiles/"))
                              + TileUrlPrivacy::cacheFileName(server_.urlFor(centreTile));
    EXPECT_TRUE(QFile::exists(cacheFile)) << "the tile that was on its way is kept";
    // A late tile of zoom 11 drawn over the view would cover tiles of zoom 14 and show up as
    // misplaced.
    EXPECT_EQ(testing::tilePlacement(shot, view_->camera(), 14).misplaced, 0);
    EXPECT_GT(testing::tilePlacement(shot, view_->camera(), 14).inPlace, 0);
}

TEST_F(TileLayerTest, RefusesTemplatesItCannotLoadWhenMade) {
    // Each pattern breaks one rule: the first two have a scheme other than HTTP, the third lacks
    // {y} and the last has no scheme.
    for (const char* pattern : {"ftp://tiles.example/{z}/{x}/{y}.png", "file:///tiles/{z}/{x}/{y}",
                                "https://tiles.example/{z}/{x}.png", "tiles.example/{z}/{x}/{y}"}) {
        EXPECT_THROW(
            TileLayer(TileLayerOptions{.urlTemplate = QString::fromLatin1(pattern)}, *loader_),
            std::invalid_argument)
            << pattern;
    }
}

}  // namespace
}  // namespace tarnwell::mapview
