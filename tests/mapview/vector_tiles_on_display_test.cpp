/*
 * Draws a street map from a local server in a real window at several zooms and one rotation, then
 * judges it by what reached the screen and by what the server was asked for. The fixture's
 * constructor sets things up in turn: fonts, server, style, view with its tile layer, shown
 * window. For each step the test moves the camera, lets tiles and drawing settle, and only then
 * takes a screenshot and reads the label boxes. The server's request log is read once, after the
 * last step, so it covers them all.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFontDatabase>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "dev_server_process.h"
#include "mapview/map_view.h"
#include "mapview/style_reader.h"
#include "mapview/vector_tile_layer.h"
#include "task_outcome.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::mapview {
namespace {

using tarnwell::testing::DevServerProcess;

const LatLng kCivicHall{-41.2889, 174.7707};

// The local server's street map in a frameless window on a virtual display, as a tablet in
// landscape shows it, at Harrowgate's civic hall.
class VectorTilesOnDisplayTest : public ::testing::Test {
protected:
    VectorTilesOnDisplayTest() : fetcher_(folder_.filePath(QStringLiteral("vector"))) {
        for (const QString& file :
             QDir(QStringLiteral(TARNWELL_MONTSERRAT_DIR)).entryList({QStringLiteral("*.woff")})) {
            QFontDatabase::addApplicationFont(QStringLiteral(TARNWELL_MONTSERRAT_DIR "/") + file);
        }
        server_.start();
        StyleReader reader(network_);
        const QUrl style(server_.baseUrl()
                         + QStringLiteral("/maps/v0/maps/HarrowgateStreet/style-descriptor"
                                          "?key=harrowgate-maps-4c1e9b72"));
        style_ = tarnwell::testing::finish(reader.read(style, 1.0));
        view_ =
            std::make_unique<MapView>(MapOptions{.initialCenter = kCivicHall, .initialZoom = 15});
        auto layer = std::make_unique<VectorTileLayer>(
            VectorTileLayerOptions{.style = style_, .maxZoom = 28}, fetcher_);
        // The pointer has to be taken before the move, which leaves the unique_ptr null.
        layer_ = layer.get();
        view_->layers().add(std::move(layer));
        view_->setWindowFlag(Qt::FramelessWindowHint);
        view_->setGeometry(QRect(0, 0, 1280, 800));
        view_->show();
        // EXPECT, because a fatal ASSERT cannot be used in a constructor.
        EXPECT_TRUE(
            QTest::qWaitForWindowExposed(view_.get(), tarnwell::testing::remainingTestWaitMs()));
    }

    void show(double zoom, double rotation, LatLng centre) {
        view_->moveTo(view_->camera().withCenter(centre).withZoom(zoom).withRotation(rotation));
        // repaint paints at once instead of queueing, so the layer meets the new camera before its
        // pending count is polled. Otherwise a zero left from the step before could end the wait
        // early.
        view_->repaint();
        EXPECT_TRUE(QTest::qWaitFor([this] { return layer_->pendingCount() == 0; },
                                    tarnwell::testing::remainingTestWaitMs()));
        // Paints again now that no tile is pending, so tiles that came in during the wait get into
        // the picture.
        view_->repaint();
        EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(*view_));
    }

    QImage screenshot(const QString& name) const {
        const QString folder = QStringLiteral(TARNWELL_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/map_vector_%1.png").arg(name);
        // ImageMagick's import grabs the window by its id. If there is no readable file at the
        // path afterwards, the image is null, which the caller checks.
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QString::number(view_->winId()), path});
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    QList<int> requestedZooms() const {
        // Anchored at the end only, so whatever stands before /tiles/ does not matter: a path
        // ending in /tiles/16/5/9 gives 16, and the style request gives nothing.
        static const QRegularExpression kTile(QStringLiteral("/tiles/(\\d+)/\\d+/\\d+$"));
        QList<int> zooms;
        for (const auto& entry : server_.requests()) {
            const auto match =
                kTile.match(QString::fromStdString(entry.at("path").get<std::string>()));
            if (match.hasMatch()) {
                zooms.append(match.captured(1).toInt());
            }
        }
        return zooms;
    }

    // Members are built from here down and destroyed in reverse, so the folder exists before the
    // fetcher gets a path in it, and the view with its layer goes before the fetcher and the
    // server.
    QTemporaryDir folder_;
    DevServerProcess server_;
    QNetworkAccessManager network_;
    VectorTileFetcher fetcher_;
    std::shared_ptr<const VectorStyle> style_;
    std::unique_ptr<MapView> view_;
    // Borrowed: the view owns the layer, so this is valid only as long as view_ is.
    VectorTileLayer* layer_ = nullptr;
};

// How many pixels of the picture are near a colour.
int pixelsNear(const QImage& shot, const QColor& colour) {
    int count = 0;
    // Every second row and column is enough: a 1280 by 800 picture gives 640 * 400 = 256000
    // samples.
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) {
            const QColor pixel(shot.pixel(x, y));
            // The three channel differences are added up and must stay below 12. Differences of 2,
            // 3 and 4 make 9 and count; 4, 4 and 4 make 12 and do not.
            count += std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                                 + std::abs(pixel.blue() - colour.blue())
                             < 12
                         ? 1
                         : 0;
        }
    }
    return count;
}

TEST_F(VectorTilesOnDisplayTest, DrawsTheStreetMapFromCityToDoorstepWithUprightLabels) {
    const QColor land(0xf2, 0xef, 0xe9);
    const QColor majorRoad(0xfc, 0xd3, 0x8d);
    const struct {
        const char* name;
        double zoom;
        double rotation;
        bool labels;
        LatLng centre;
    } steps[] = {
        {"zoom_12", 12, 0, true, kCivicHall},
        {"zoom_15", 15, 0, true, kCivicHall},
        {"zoom_18", 18, 0, true, kCivicHall},
        // On Ridge Street, whose width stops growing past zoom 22.
        {"zoom_27", 27, 0, false, {-41.292, 174.7700}},
        {"zoom_17_rotated_30", 17, 30, true, kCivicHall},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        show(step.zoom, step.rotation, step.centre);
        const QImage shot = screenshot(QString::fromLatin1(step.name));
        ASSERT_FALSE(shot.isNull());
        // The two colours are 10 + 28 + 92 = 130 apart, so no pixel counts for both. The sum must
        // exceed 1000 samples, about 0.4 percent of a full picture, which a blank window in
        // another colour would miss.
        EXPECT_GT(pixelsNear(shot, land) + pixelsNear(shot, majorRoad), 1000);
        if (step.labels) {
            EXPECT_FALSE(layer_->placedLabels().empty());
        }
        const std::vector<QRectF>& boxes = layer_->placedLabels();
        // Compares each pair once. Boxes that merely touch at an edge do not intersect for QRectF,
        // and a step without labels passes.
        for (size_t i = 0; i < boxes.size(); ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(boxes[i].intersects(boxes[j]));
            }
        }
    }
    const QList<int> zooms = requestedZooms();
    // Without this the loop below would pass on an empty log.
    EXPECT_FALSE(zooms.isEmpty());
    for (int zoom : zooms) {
        EXPECT_LE(zoom, 16);
    }
}

}  // namespace
}  // namespace tarnwell::mapview
