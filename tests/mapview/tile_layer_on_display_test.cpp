/*
 * Shows the tile layer in a real window and judges it by screenshots taken from the display rather
 * than by the widget's own picture. Each window size gets a fresh server, cache folder, loader and
 * view. One view is then taken through several zooms, each settled before its screenshot, and the
 * server's log of the whole run is checked at the end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "mapview/map_view.h"
#include "mapview/tile_coverage.h"
#include "mapview/tile_layer.h"
#include "support/tile_checks.h"
#include "support/tile_server.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::mapview {
namespace {

using testing::TileServer;

// A frameless map of the local server's satellite tiles on a virtual display, in the window
// sizes of a phone, a tablet and a desktop.
class TileLayerOnDisplayTest : public ::testing::TestWithParam<QSize> {
protected:
    TileLayerOnDisplayTest() {
        // The user's cache folder, under a home of the test's own.
        qputenv("XDG_CACHE_HOME", folder_.path().toLocal8Bit());
        // Made after XDG_CACHE_HOME is set, because a loader with default settings keeps its tiles
        // in the default folder, which has to lie in folder_ by then.
        loader_ = std::make_unique<TileLoader>();
        loader_->setProduct(QStringLiteral("Tarnwell"), QStringLiteral("1.0.46"));
        view_ =
            std::make_unique<MapView>(MapOptions{.initialCenter = {54.0, -1.55}, .initialZoom = 3});
        auto layer = std::make_unique<TileLayer>(
            TileLayerOptions{.urlTemplate = server_.urlTemplate(),
                             .userAgentPackageName = QStringLiteral("com.example.fieldmaps")},
            *loader_);
        // The view takes over the layer below, so this plain pointer is good only as long as view_
        // lives.
        layer_ = layer.get();
        view_->layers().add(std::move(layer));
        view_->setWindowFlag(Qt::FramelessWindowHint);
        view_->setGeometry(QRect(QPoint(0, 0), GetParam()));
        view_->show();
        EXPECT_TRUE(
            QTest::qWaitForWindowExposed(view_.get(), tarnwell::testing::remainingTestWaitMs()));
    }

    void showZoom(double zoom) {
        view_->moveTo(view_->camera().withZoom(zoom));
        // Paints at once instead of on a later event, so the new zoom's tiles are pending before
        // the wait looks at the count. Otherwise the old zoom's zero could end the wait too early.
        view_->repaint();
        EXPECT_TRUE(QTest::qWaitFor([this] { return layer_->pendingCount() == 0; },
                                    tarnwell::testing::remainingTestWaitMs()));
        // The new tiles faded in.
        EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(*view_));
    }

    // The window as the display shows it.
    QImage screenshot(const QString& name) const {
        const QString folder = QStringLiteral(TARNWELL_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        const QString path = folder
                             + QStringLiteral("/map_tiles_%1x%2_%3.png")
                                   .arg(GetParam().width())
                                   .arg(GetParam().height())
                                   .arg(name);
        // Runs ImageMagick's import on the window's id and waits for it to finish. If no readable
        // file is there afterwards, the image is null, which the caller checks for.
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QString::number(view_->winId()), path});
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    // Members go in reverse order: the view with its layer first, then the loader the layer was
    // given, then the folder and the server.
    TileServer server_;
    QTemporaryDir folder_;
    std::unique_ptr<TileLoader> loader_;
    std::unique_ptr<MapView> view_;
    TileLayer* layer_ = nullptr;
};

TEST_P(TileLayerOnDisplayTest,
       ShowsTilesInPlaceUpToTheNativeZoomEnlargedAboveItAndNoneAboveTheHighest) {
    // Zoom 12.4 rounds to tiles of zoom 12. At zoom 21 the tiles of zoom 19 are drawn 2^(21 - 19)
    // = 4 times as wide and high. At 24.5 nothing but the background may show.
    const struct {
        const char* name;
        double zoom;
        int tileZoom;  // none drawn when negative
    } steps[] = {
        {"zoom_3", 3.0, 3},
        {"zoom_12_4", 12.4, 12},
        {"zoom_21_above_native", 21.0, 19},
        {"zoom_24_5_above_highest", 24.5, -1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        showZoom(step.zoom);
        const QImage shot = screenshot(QString::fromLatin1(step.name));
        ASSERT_FALSE(shot.isNull());
        if (step.tileZoom < 0) {
            EXPECT_TRUE(testing::isAll(shot, view_->options().backgroundColor));
            continue;
        }
        const auto placement = testing::tilePlacement(shot, view_->camera(), step.tileZoom);
        // No misplaced tile alone would also hold for an empty map, so some must be in place too.
        EXPECT_GT(placement.inPlace, 0);
        EXPECT_EQ(placement.misplaced, 0);
    }

    // Shows that the variable set in the constructor took effect and the tiles went to the test's
    // folder, not to the user's own.
    EXPECT_TRUE(TileDiskCache::defaultFolder().startsWith(folder_.path()));
    EXPECT_FALSE(QDir(TileDiskCache::defaultFolder()).isEmpty()) << "tiles kept for offline use";
    const auto requests = server_.tileRequests();
    ASSERT_FALSE(requests.isEmpty());
    for (const auto& request : requests) {
        // The log was not cleared between the steps, so this covers the steps at 21 and 24.5 as
        // well.
        EXPECT_LE(request.tile.z, 19) << "no tile above the native zoom";
        EXPECT_EQ(request.userAgent, QStringLiteral("com.example.fieldmaps (Tarnwell 1.0.46)"));
        EXPECT_EQ(request.key, QLatin1String(TileServer::kKey));
    }
}

INSTANTIATE_TEST_SUITE_P(DeviceClasses, TileLayerOnDisplayTest,
                         ::testing::Values(QSize(412, 892), QSize(1024, 768), QSize(1280, 720)),
                         [](const auto& info) {
                             // Names the cases "412x892" and so on; GoogleTest allows only
                             // letters, digits and underscores here.
                             return std::to_string(info.param.width()) + "x"
                                    + std::to_string(info.param.height());
                         });

}  // namespace
}  // namespace tarnwell::mapview
