/*
 * Checks against a local server process how MapConstants keeps one vector style for the whole
 * process: a good read fills the slot, later reads take the style from there whatever address they
 * name, and a failed read leaves the slot empty. The fixture points MapConstants at the server and
 * empties the slot before and after each test, because both outlive a single test. The requests
 * the server has recorded prove whether a read went over the network. The last test follows the
 * same style into TileLayerWidget, which rebuilds its canvas layer when the cubit changes tile.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "core/config/cubit/tile_cubit.h"
#include "core/config/map_constants.h"
#include "core/config/widgets/tile_layer_widget.h"
#include "dev_server_process.h"
#include "mapview/style_reader.h"
#include "mapview/tile_layer.h"
#include "mapview/vector_tile_layer.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using testing::DevServerProcess;
using testing::finish;

const char kStylePath[] = "/maps/v0/maps/orvale-street/style-descriptor";

// The street style from the local server, read through the process-wide style slot.
class VectorStyleCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server has to run before its base URL is read, and the endpoint has to be set before
        // a test builds the style address from it.
        server_.start();
        MapConstants::setMapsEndpoint(server_.baseUrl());
        MapConstants::forgetVectorMapStyle();
    }
    void TearDown() override {
        MapConstants::forgetVectorMapStyle();
        MapConstants::setMapsEndpoint({});
    }

    static QString styleAddress() { return TileLayerConstants(MapConstants::street()).mapUrl; }

    // Counts only requests for the style path, so that other requests to the same server, such as
    // those for tiles, don't disturb the numbers.
    int styleRequests() const {
        int count = 0;
        for (const auto& entry : server_.requests()) {
            count += entry.at("path") == kStylePath ? 1 : 0;
        }
        return count;
    }

    DevServerProcess server_;
};

TEST_F(VectorStyleCacheTest, TheFirstStyleReadServesEveryAddressAfterwards) {
    const auto style = finish(MapConstants::readVectorMapStyle(styleAddress()));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(styleRequests(), 1);

    server_.clearRequests();
    // Neither of the last two addresses could yield this style if it were read, so getting it back
    // shows that a filled slot is used without looking at the address.
    for (const QString& other :
         {styleAddress(), QStringLiteral("http://127.0.0.1:1/maps/v0/maps/other/style-descriptor"),
          QStringLiteral("not an address")}) {
        // Compares shared pointers, so it must be the same object and not an equal one read again.
        EXPECT_EQ(finish(MapConstants::readVectorMapStyle(other)), style);
    }
    EXPECT_TRUE(server_.requests().empty());
}

TEST_F(VectorStyleCacheTest, AFailedReadKeepsNothingAndTheNextReadsAgain) {
    const struct {
        const char* name;
        nlohmann::ordered_json fault;
    } faults[] = {
        {"an error status", {{"status", 503}}},
        {"a dropped connection", {{"drop", true}}},
        {"a body that is not JSON", {{"malformed", true}}},
    };
    for (const auto& failing : faults) {
        SCOPED_TRACE(failing.name);
        nlohmann::ordered_json fault = failing.fault;
        fault["method"] = "GET";
        fault["path"] = kStylePath;
        // The fault is used up by the first read, so the second read in the same round gets the
        // normal answer.
        fault["times"] = 1;
        server_.addFault(fault);
        EXPECT_THROW(finish(MapConstants::readVectorMapStyle(styleAddress())),
                     mapview::StyleReadError);
        // Drops the failed request from the record; the count of 1 below then belongs to the
        // second read alone.
        server_.clearRequests();
        const auto style = finish(MapConstants::readVectorMapStyle(styleAddress()));
        EXPECT_NE(style, nullptr);
        EXPECT_EQ(styleRequests(), 1);
        // Without this the next round would be served from the slot, never meet its fault and not
        // throw.
        MapConstants::forgetVectorMapStyle();
    }
}

TEST_F(VectorStyleCacheTest, ReadsStartedBeforeTheFirstAnswerEachRun) {
    // Both tasks are created before either is finished, so the second read finds the slot still
    // empty and sends its own request.
    QCoro::Task<std::shared_ptr<const mapview::VectorStyle>> first =
        MapConstants::readVectorMapStyle(styleAddress());
    QCoro::Task<std::shared_ptr<const mapview::VectorStyle>> second =
        MapConstants::readVectorMapStyle(styleAddress());
    const auto firstStyle = finish(std::move(first));
    const auto secondStyle = finish(std::move(second));
    ASSERT_NE(firstStyle, nullptr);
    ASSERT_NE(secondStyle, nullptr);
    EXPECT_NE(firstStyle, secondStyle);
    EXPECT_EQ(styleRequests(), 2);
    // The slot holds the one stored last, and no read follows.
    const auto cached = finish(MapConstants::readVectorMapStyle(styleAddress()));
    EXPECT_TRUE(cached == firstStyle || cached == secondStyle);
    EXPECT_EQ(styleRequests(), 2);
}

using TileLayerWidgetTest = VectorStyleCacheTest;

TEST_F(TileLayerWidgetTest, EachKindOfBasemapBuildsItsCanvasLayerAnewAtEveryTileState) {
    // Declared before the loader and the fetcher, so the folder is removed only after both are
    // destroyed.
    QTemporaryDir caches;
    mapview::TileLoader loader(
        mapview::TileLoaderSettings{.diskFolder = caches.filePath(QStringLiteral("raster"))});
    mapview::VectorTileFetcher fetcher(caches.filePath(QStringLiteral("vector")));
    // The chosen layer is process-wide state that the fixture doesn't reset, which is why the test
    // sets satellite again as its last step.
    MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
    auto cubit = std::make_shared<TileCubit>();
    // As the details panel's map builds it: no highest zoom for the vector layer.
    TileLayerWidget basemap(cubit, std::nullopt, loader, fetcher);

    const auto* raster = dynamic_cast<const mapview::TileLayer*>(basemap.basemap());
    ASSERT_NE(raster, nullptr);
    EXPECT_EQ(raster->options().urlTemplate, MapConstants::tileLayer().mapUrl);
    // The subdomains arrive as one string with commas, not as a list of four.
    EXPECT_EQ(raster->options().subdomains, QStringList{QStringLiteral("a,b,c,d")});
    EXPECT_EQ(raster->options().zoomRange.maxNativeZoom, 19);
    EXPECT_EQ(raster->options().zoomRange.maxZoom, 24);
    EXPECT_TRUE(raster->userAgent().startsWith("com.kestrane.loomhold.orvale"));

    // A vector basemap draws nothing until its style has come.
    MapConstants::setTileLayer(TileLayerConstants(MapConstants::street()));
    cubit->changeTile();
    EXPECT_EQ(basemap.basemap(), nullptr);
    // Waiting runs the event loop, which the style read needs to complete; the deadline keeps a
    // lost answer from hanging the test.
    ASSERT_TRUE(QTest::qWaitFor([&basemap] { return basemap.basemap() != nullptr; },
                                tarnwell::testing::remainingTestWaitMs()));
    const auto* vector = dynamic_cast<const mapview::VectorTileLayer*>(basemap.basemap());
    ASSERT_NE(vector, nullptr);
    EXPECT_EQ(vector->options().maxZoom, std::nullopt);
    EXPECT_EQ(vector->options().userAgentPackageName,
              QStringLiteral("com.kestrane.loomhold.orvale"));

    // Once read, the style of the run serves the next rebuild without a request.
    server_.clearRequests();
    cubit->changeTile();
    // No wait comes before this check: with the style already held, the layer must be there as
    // soon as changeTile returns.
    EXPECT_NE(dynamic_cast<const mapview::VectorTileLayer*>(basemap.basemap()), nullptr);
    EXPECT_EQ(styleRequests(), 0);
    MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
}

}  // namespace
}  // namespace tarnwell
