// Draws the basemaps from the local server on a virtual display into the screenshot folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

#include "core/config/cubit/tile_cubit.h"
#include "core/config/map_constants.h"
#include "core/config/widgets/attribution_widget.h"
#include "core/config/widgets/tile_layer_widget.h"
#include "core/presentation/app/top_level_blocs.h"
#include "core/presentation/support/screenshot_capture.h"
#include "core/utils/service_locator.h"
#include "core/utils/shared_preferences.h"
#include "dev_server_process.h"
#include "mapview/map_view.h"
#include "mapview/marker_layer.h"
#include "mapview/tile_layer.h"
#include "mapview/vector_tile_layer.h"
#include "support/app_fonts_once.h"
#include "support/recording_url_opener.h"
#include "task_outcome.h"
#include "test_deadline.h"

namespace tarnwell {
namespace {

using testing::DevServerProcess;
using testing::finish;

const mapview::LatLng kCivicHall{-41.2889, 174.7707};
const QColor kMarkerColor(0xE6, 0x00, 0x60);

struct Device {
    const char* name;
    QSize size;
};
const Device kDevices[] = {
    {"phone", {412, 860}}, {"tablet_portrait", {800, 1280}}, {"tablet_landscape", {1280, 800}}};

// A map screen's basemap, a marker layer above it and the credits, under a root view that
// provides the tile holder, against the local server.
class BasemapOnDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::loadAppFontsOnce();
        ASSERT_TRUE(folder_.isValid());
        SharedPreferences::instance().load(folder_.path());
        server_ = std::make_unique<DevServerProcess>();
        server_->start();
        MapConstants::setMapsEndpoint(server_->baseUrl());
        MapConstants::forgetVectorMapStyle();
        finish(MapConstants::initBasemapSelection());

        sl().reset();
        sl().registerLazySingleton<TileCubit>([] { return std::make_shared<TileCubit>(); });
        root_ = std::make_unique<QWidget>();
        root_->setWindowFlag(Qt::FramelessWindowHint);
        auto* blocs = new TopLevelBlocs(root_.get());
        blocs->provide<TileCubit>();
        auto* fill = new QVBoxLayout(root_.get());
        fill->setContentsMargins(0, 0, 0, 0);
        map_ = new mapview::MapView(
            mapview::MapOptions{.initialCenter = kCivicHall, .initialZoom = 15}, root_.get());
        fill->addWidget(map_);
        auto basemap = std::make_unique<TileLayerWidget>(
            tileCubit(), TileLayerWidget::kVectorMaxZoom, loader_, fetcher_);
        basemap_ = basemap.get();
        map_->layers().add(std::move(basemap));
        auto markers = std::make_unique<mapview::MarkerLayer>(std::vector<mapview::Marker>{
            {.position = kCivicHall,
             .size = {30, 30},
             .anchor = mapview::MarkerAnchor::Center,
             .look = mapview::MarkerLook::painted([](QPainter& painter, QSizeF box) {
                 painter.fillRect(QRectF(QPointF(0, 0), box), kMarkerColor);
             })}});
        markers_ = markers.get();
        map_->layers().add(std::move(markers));
        attribution_ = new AttributionWidget(map_);
    }

    void TearDown() override {
        root_.reset();
        sl().reset();
        MapConstants::forgetVectorMapStyle();
        MapConstants::setMapsEndpoint({});
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::satellite()));
        SharedPreferences::instance().unload();
    }

    std::shared_ptr<TileCubit> tileCubit() const { return sl().get<TileCubit>(); }

    void showAs(const Device& device) {
        root_->setGeometry(QRect(QPoint(0, 0), device.size));
        root_->show();
        ASSERT_TRUE(
            QTest::qWaitForWindowExposed(root_.get(), tarnwell::testing::remainingTestWaitMs()));
        map_->moveTo(map_->camera().withCenter(kCivicHall).withZoom(15));
    }

    // Until the basemap is built and every tile it asked for has answered.
    bool basemapDrawn() {
        return QTest::qWaitFor(
            [this] {
                map_->repaint();
                if (auto* raster = dynamic_cast<mapview::TileLayer*>(basemap_->basemap())) {
                    return raster->pendingCount() == 0;
                }
                auto* vector = dynamic_cast<mapview::VectorTileLayer*>(basemap_->basemap());
                return vector != nullptr && vector->pendingCount() == 0;
            },
            tarnwell::testing::remainingTestWaitMs());
    }

    void shoot(const QString& name) {
        map_->repaint();
        testing::saveScreenshot(root_.get(), name);
    }

    // The picker's change of basemap: current at once, every view told, then stored.
    void pickStreet() {
        MapConstants::setTileLayer(TileLayerConstants(MapConstants::street()));
        tileCubit()->changeTile();
        finish(MapConstants::setBasemapSelection(MapTileType::vector));
    }

    QColor markerPixel() const {
        const QImage image = root_->grab().toImage();
        return image.pixelColor(map_->mapTo(root_.get(), map_->rect().center()));
    }

    QTemporaryDir folder_;
    std::unique_ptr<DevServerProcess> server_;
    mapview::TileLoader loader_{
        mapview::TileLoaderSettings{.diskFolder = folder_.filePath(QStringLiteral("raster"))}};
    mapview::VectorTileFetcher fetcher_{folder_.filePath(QStringLiteral("vector"))};
    std::unique_ptr<QWidget> root_;
    mapview::MapView* map_ = nullptr;
    TileLayerWidget* basemap_ = nullptr;
    mapview::MarkerLayer* markers_ = nullptr;
    AttributionWidget* attribution_ = nullptr;
};

TEST_F(BasemapOnDisplayTest, SatelliteThenStreetAndTheStreetMapAgainOnceTheServerIsBack) {
    for (const Device& device : kDevices) {
        showAs(device);
        ASSERT_TRUE(basemapDrawn()) << device.name;
        EXPECT_EQ(attribution_->pieces().size(), 4);
        shoot(QStringLiteral("map_basemap_satellite_%1").arg(device.name));
    }

    pickStreet();
    for (const Device& device : kDevices) {
        showAs(device);
        ASSERT_TRUE(basemapDrawn()) << device.name;
        EXPECT_EQ(attribution_->pieces().size(), 7);
        shoot(QStringLiteral("map_basemap_street_%1").arg(device.name));
    }
    auto* street = dynamic_cast<mapview::VectorTileLayer*>(basemap_->basemap());
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(street->options().maxZoom, 28.0);

    // Every basemap request carried the key; the tile requests name the application.
    int tiles = 0;
    for (const auto& request : server_->requests()) {
        const std::string path = request.at("path");
        if (path.rfind("/maps/", 0) != 0) {
            continue;
        }
        EXPECT_NE(request.at("query").dump().find(MapConstants::apiKey().toStdString()),
                  std::string::npos)
            << path;
        if (path.find("/tiles/") != std::string::npos
            && path.find("/tiles/v1") == std::string::npos) {
            ++tiles;
            EXPECT_NE(
                request.at("headers").value("user-agent", "").find("com.kestrane.loomhold.orvale"),
                std::string::npos)
                << path;
        }
    }
    EXPECT_GT(tiles, 0);

    // A tap on "Esri" goes to the system's address opener.
    testing::RecordingUrlOpener opener;
    const std::vector<QString>& opened = opener.opened;
    QTest::mouseClick(attribution_, Qt::LeftButton, {},
                      attribution_->pieceRect(0).center().toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&opened] { return !opened.empty(); },
                                tarnwell::testing::remainingTestWaitMs()));
    EXPECT_EQ(opened.front(), *attribution_->pieces().front().url);

    // Without the server no style can be read: no basemap, and the markers still draw.
    server_->stop();
    MapConstants::forgetVectorMapStyle();
    tileCubit()->changeTile();
    // The basemap is gone from the change on and the read of the style has nothing to answer
    // it; the pause only gives a wrongly answered read the time to show, so a slow machine
    // cannot fail the test by it.
    QTest::qWait(500);
    map_->repaint();
    EXPECT_EQ(basemap_->basemap(), nullptr);
    EXPECT_EQ(markers_->lastPaintedCount(), 1);
    EXPECT_EQ(markerPixel(), kMarkerColor);
    shoot(QStringLiteral("map_basemap_street_offline"));

    // With the server back the next change reads the style again.
    server_ = std::make_unique<DevServerProcess>();
    server_->start();
    MapConstants::setMapsEndpoint(server_->baseUrl());
    pickStreet();
    ASSERT_TRUE(basemapDrawn());
    EXPECT_NE(dynamic_cast<mapview::VectorTileLayer*>(basemap_->basemap()), nullptr);
}

}  // namespace
}  // namespace tarnwell
