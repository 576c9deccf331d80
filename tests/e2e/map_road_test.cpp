// The map road through the real runner: the sample account signs in and synchronises, the map
// tab opens on the registration's position over the local server's satellite tiles, real
// pointer gestures move it, clicks open a job's and a health-and-safety record's pages, the
// Layers button opens its panel and the follow button recentres on the replayed walk.
#include <QColor>
#include <cmath>

#include "mapview/map_camera.h"
#include "road_fixture.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell {
namespace {

using mapview::LatLng;
using mapview::MapCamera;
using road::Json;
using road::RunningApp;
using testing::waitUntil;

// The sample instance's registration: where and how near its map opens.
constexpr LatLng kRegistration{-41.29, 174.78};
constexpr double kRegistrationZoom = 12;
// The hydrant job, and the visual centre of a record's area, each clear of the other features.
constexpr LatLng kHydrantJob{-41.301, 174.791};
constexpr LatLng kRecord{-41.29925, 174.76075};
// A wheel notch zooms in by half a level, a double click by one, each about the pointer.
constexpr double kNotchZoom = 0.5;
// The close button of a page in the side window, the Layers button and the follow button.
const QPoint kClosePage(389, 52);
const QPoint kLayersButton(1199, 32);
const QPoint kFollowButton(1228, 516);
// The device's position: a filled disc inside a white ring.
const QColor kPositionFill(120, 39, 255);
constexpr int kInsideFill = 6;
constexpr int kOnRing = 17;
// A gesture that moves the map changes far more of the picture than the walk's marker does.
constexpr double kChangedByAMove = 0.2;
// The map at rest but for the walk's marker, which the replay moves on: a few of its discs.
constexpr qint64 kMarkerPixels = 4000;

const QString kShots = QStringLiteral("map_screen_road_");
const QString kDrilldown = QStringLiteral("drilldown_mapElement");

bool near(QRgb pixel, const QColor& colour) {
    return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green())
               + std::abs(qBlue(pixel) - colour.blue())
           < 60;
}

// The share of pixels that differ clearly between two pictures of the same size.
double changedShare(const QImage& before, const QImage& after) {
    if (before.isNull() || before.size() != after.size()) {
        return 0;
    }
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    qint64 changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            changed += near(a.pixel(x, y), QColor(b.pixel(x, y))) ? 0 : 1;
        }
    }
    return double(changed) / (double(a.width()) * a.height());
}

// Whether the device's position is drawn at the point: its fill around it, its ring further out.
bool positionDrawnAt(const QImage& picture, QPoint at) {
    if (picture.isNull()) {
        return false;
    }
    for (const QPoint direction : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        if (!near(picture.pixel(at + direction * kInsideFill), kPositionFill)
            || !near(picture.pixel(at + direction * kOnRing), Qt::white)) {
            return false;
        }
    }
    return true;
}

// The stroke of a Ctrl-drag: a quarter turn's arc about the point.
std::vector<QPoint> arcAbout(QPoint pivot, int radius) {
    std::vector<QPoint> points;
    for (int step = 0; step <= 10; ++step) {
        const double angle = step * M_PI / 2 / 10;
        points.push_back(
            pivot + QPoint(qRound(radius * std::cos(angle)), qRound(radius * std::sin(angle))));
    }
    return points;
}

class MapRoadTest : public road::RoadTest {
protected:
    // The window once what was started has been drawn to its end.
    static QImage shot(RunningApp& app, const QString& name) {
        EXPECT_TRUE(RunningApp::waitForWindowAtRest(kMarkerPixels)) << name.toStdString();
        return app.windowScreenshot(kShots, name);
    }

    std::vector<Json> tileRequests() const {
        std::vector<Json> tiles;
        const std::string prefix =
            std::string("/maps/v0/maps/") + TARNWELL_SATELLITE_MAP_NAME + "/tiles/";
        for (const Json& request : server_.requests()) {
            if (request.value("path", "").starts_with(prefix)) {
                tiles.push_back(request);
            }
        }
        return tiles;
    }

    // Clicks a feature and waits for its drill-down event.
    void clickFeature(RunningApp& app, QPoint at, const QString& kind) {
        const QString event = QStringLiteral("map_element_type: ") + kind + QLatin1Char('}');
        const int before = app.timesLogged(event);
        app.click(at);
        ASSERT_TRUE(app.waitForLogCount(event, before + 1))
            << kind.toStdString() << " at " << at.x() << "," << at.y() << "\n"
            << app.output().toStdString();
    }
};

TEST_F(MapRoadTest, TheMapOpensOnTheRegistrationMovesWithGesturesAndOpensWhatIsClicked) {
    RunningApp app(home_.path());
    app.setVariable(QStringLiteral("TARNWELL_POSITION_REPLAY"),
                    QStringLiteral(TARNWELL_SAMPLE_WALK));
    ASSERT_NO_FATAL_FAILURE(signInAndSynchroniseFirstRun(app));

    // The map tab, over the tiles of the registration's position at its zoom, each requested
    // with the key and naming the application.
    server_.clearRequests();
    app.click(road::kMapTab);
    ASSERT_TRUE(app.waitForLog(QStringLiteral("view_map")));
    ASSERT_TRUE(waitUntil([this] { return tileRequests().size() >= 15; }, "15 tile requests"));
    const QImage opened = shot(app, QStringLiteral("01_opened"));
    ASSERT_FALSE(opened.isNull());
    const QPointF registrationTile =
        MapCamera::projectAtZoom(kRegistration, kRegistrationZoom) / MapCamera::kTileSize;
    const std::string registrationPath = QStringLiteral("/%1/%2/%3/")
                                             .arg(kRegistrationZoom)
                                             .arg(std::floor(registrationTile.x()))
                                             .arg(std::floor(registrationTile.y()))
                                             .toStdString();
    bool registrationTileAsked = false;
    for (const Json& tile : tileRequests()) {
        const std::string path = tile.value("path", "");
        EXPECT_NE(path.find("/tiles/12/"), std::string::npos) << path;
        registrationTileAsked = registrationTileAsked || path.ends_with(registrationPath);
        EXPECT_NE(tile.value("query", "").find("key=" TARNWELL_MAPS_API_KEY), std::string::npos)
            << tile.value("target", "");
        EXPECT_TRUE(
            tile["headers"].value("user-agent", "").starts_with(TARNWELL_PACKAGE_IDENTIFIER))
            << tile["headers"].dump();
    }
    EXPECT_TRUE(registrationTileAsked) << registrationPath;
    // A stored registration position starts the map without following the device.
    const QPoint middle(opened.width() / 2, opened.height() / 2);
    EXPECT_FALSE(positionDrawnAt(opened, middle));

    // A wheel notch and a double click on the hydrant job zoom in about it.
    const MapCamera start(kRegistration, kRegistrationZoom, 0, QSizeF(opened.size()));
    const QPoint job = start.screenPointFor(kHydrantJob).toPoint();
    app.wheel(job, 1);
    const QImage wheeled = shot(app, QStringLiteral("02_wheel_notch"));
    EXPECT_GT(changedShare(opened, wheeled), kChangedByAMove);
    app.click(job, 2);
    const QImage zoomed = shot(app, QStringLiteral("03_double_click"));
    EXPECT_GT(changedShare(wheeled, zoomed), kChangedByAMove);
    const double zoom = kRegistrationZoom + kNotchZoom + 1;

    // The job still under the pointer: its page in the side window, the map centred on it.
    ASSERT_NO_FATAL_FAILURE(clickFeature(app, job, QStringLiteral("Job")));
    shot(app, QStringLiteral("04_job_page"));
    app.click(kClosePage);
    const MapCamera onJob(kHydrantJob, zoom, 0, QSizeF(opened.size()));
    ASSERT_NO_FATAL_FAILURE(clickFeature(app, onJob.screenPointFor(kRecord).toPoint(),
                                         QStringLiteral("Health & Safety")));
    shot(app, QStringLiteral("05_record_page"));
    app.click(kClosePage);

    const int layerPresses = app.timesLogged(QStringLiteral("select_Layers"));
    app.click(kLayersButton);
    ASSERT_TRUE(app.waitForLogCount(QStringLiteral("select_Layers"), layerPresses + 1));
    shot(app, QStringLiteral("06_layers"));
    app.click(kClosePage);

    // A drag moves the map, a Ctrl-drag turns it.
    const QImage beforeDrag = shot(app, QStringLiteral("07_before_drag"));
    std::vector<QPoint> stroke;
    for (int step = 0; step <= 8; ++step) {
        stroke.push_back(QPoint(640, 360) + QPoint(-15, 8) * step);
    }
    app.drag(stroke);
    const QImage dragged = shot(app, QStringLiteral("08_dragged"));
    EXPECT_GT(changedShare(beforeDrag, dragged), kChangedByAMove);
    app.drag(arcAbout(QPoint(640, 360), 160), QStringLiteral("ctrl"));
    const QImage turned = shot(app, QStringLiteral("09_turned"));
    EXPECT_GT(changedShare(dragged, turned), kChangedByAMove);

    // The follow button brings the replayed position to the middle of the map.
    EXPECT_FALSE(positionDrawnAt(turned, middle)) << "the gestures moved the position away";
    const QString follow = QStringLiteral("track_currentLocation");
    const int followPresses = app.timesLogged(follow);
    app.click(kFollowButton);
    ASSERT_TRUE(app.waitForLogCount(follow, followPresses + 1));
    EXPECT_TRUE(positionDrawnAt(shot(app, QStringLiteral("10_following")), middle));
}

}  // namespace
}  // namespace tarnwell
