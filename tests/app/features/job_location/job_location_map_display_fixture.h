#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "core/config/widgets/tile_layer_widget.h"
#include "dev_server_process.h"
#include "job_location_map_fixture.h"
#include "mapview/tile_layer.h"
#include "support/app_fonts_once.h"

namespace tarnwell::testing {

// A job location map (or a screen that holds one, by the fixture it builds on) on a virtual
// display over the local server's satellite tiles, tapped with real X input from xdotool.
template <typename MapFixture>
class JobLocationDisplayTestOf : public MapFixture {
protected:
    void SetUp() override {
        loadAppFontsOnce();
        qputenv("XDG_CACHE_HOME", cache_.path().toLocal8Bit());
        server_.start();
        this->mapsEndpoint_ = server_.baseUrl();
        MapFixture::SetUp();
    }

    // xdotool speaks device pixels, the widgets logical ones.
    static void clickAt(QPoint global) {
        const qreal ratio = qGuiApp->devicePixelRatio();
        QProcess process;
        process.start(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                       QString::number(qRound(global.x() * ratio)),
                       QString::number(qRound(global.y() * ratio)), QStringLiteral("click"),
                       QStringLiteral("1")});
        ASSERT_TRUE(process.waitForFinished(10000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    static void waitForTiles(JobLocationMap& map) {
        auto* basemap = dynamic_cast<TileLayerWidget*>(map.mapView()->layers().at(0));
        ASSERT_NE(basemap, nullptr);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                map.mapView()->repaint();
                auto* raster = dynamic_cast<mapview::TileLayer*>(basemap->basemap());
                return raster != nullptr && raster->pendingCount() == 0;
            },
            15000));
    }

    static QPoint globalOf(JobLocationMap& map, mapview::LatLng at) {
        return map.mapView()->mapToGlobal(map.mapView()->camera().screenPointFor(at)).toPoint();
    }

    // The ids the last tap hit, in id order.
    std::vector<std::int64_t> hitIds() const {
        std::vector<std::int64_t> ids;
        for (const auto& hit : this->tapSelection->state().locations()) {
            ids.push_back(idOf(hit));
        }
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // Until the tap has been told from a double tap and tested.
    static void afterTap() {
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 150);
    }

    QTemporaryDir cache_;
    DevServerProcess server_;
};

using JobLocationMapDisplayTest = JobLocationDisplayTestOf<JobLocationMapTest>;

}  // namespace tarnwell::testing
