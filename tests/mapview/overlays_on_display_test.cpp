/*
 * Shows a real map window on an X display and exercises the overlay layers there, both by saving
 * screenshots of it and by dragging with a simulated mouse. Shapes are given in window pixels and
 * turned into geographic positions through the view's current camera, so they appear upright on
 * the screen although the map is turned 30°. Layers are handed over to the view, and tests that
 * need one afterwards keep a plain pointer to it. Mouse input comes from a separate process and
 * arrives through the event loop, so a test has to wait for it before checking positions.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>

#include "mapview/map_view.h"
#include "mapview/marker_layer.h"
#include "mapview/polygon_layer.h"
#include "mapview/polyline_layer.h"
#include "support/graticule_layer.h"
#include "test_deadline.h"
#include "wait_until.h"

namespace tarnwell::mapview {
namespace {

// Runs xdotool with a bounded wait; the window takes in what it did once the event loop runs.
void xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // False as well when the program could not be started. The assertion leaves only this
    // function, so a caller carries on after a failure here.
    ASSERT_TRUE(process.waitForFinished(tarnwell::testing::remainingTestWaitMs()))
        << arguments.join(' ').toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// Whether a mouse button was released over the widget, seen before the widget handles it.
class ReleaseWatch : public QObject {
public:
    // The filter sees events sent to this widget itself, not to its children. Qt removes it when
    // the watch is destroyed, so a watch on the stack is enough.
    explicit ReleaseWatch(QWidget& view) { view.installEventFilter(this); }

    bool released = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        released = released || event->type() == QEvent::MouseButtonRelease;
        // False lets the event go on to the widget; true would swallow it and the map would miss
        // its input.
        return false;
    }
};

QByteArray checkerPng() {
    QImage image(32, 32, QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Squares of 8 px: (9, 3) gives 1 + 0 and is coloured, (9, 9) gives 1 + 1 and is
            // white.
            image.setPixelColor(x, y, (x / 8 + y / 8) % 2 ? QColor(0xF5, 0x9E, 0x0B) : Qt::white);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A frameless 1280 × 720 map turned 30° with a graticule, at the top-left of a virtual display.
class OverlaysOnDisplayTest : public ::testing::Test {
protected:
    OverlaysOnDisplayTest()
        : view(MapOptions{.initialCenter = {-41.2865, 174.7762},
                          .initialZoom = 14,
                          .initialRotation = 30,
                          .backgroundColor = QColor(0xF2, 0xEF, 0xE9)}) {
        view.layers().add(std::make_unique<testing::GraticuleLayer>());
        view.setWindowFlag(Qt::FramelessWindowHint);
        view.setGeometry(0, 0, 1280, 720);
        view.show();
        // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view, tarnwell::testing::remainingTestWaitMs()));
        EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(view));
    }

    // Uses the camera as it is at the time of the call, so a position taken before a pan moves
    // with the map afterwards.
    LatLng at(double x, double y) const { return view.camera().positionFor(QPointF(x, y)); }

    // Corners at equal angles on an ellipse, starting at its right end: with a centre of (900,
    // 360) and rx of 220 the first is (1120, 360). The first corner is not repeated at the end.
    std::vector<LatLng> ring(double cx, double cy, double rx, double ry, int corners) const {
        std::vector<LatLng> points;
        for (int i = 0; i < corners; ++i) {
            const double angle = 2.0 * M_PI * i / corners;
            points.push_back(at(cx + rx * std::cos(angle), cy + ry * std::sin(angle)));
        }
        return points;
    }

    QStringList pointerAt(QPointF local) const {
        // xdotool moves the pointer in display coordinates, so the window's own are converted
        // first.
        const QPoint global = view.mapToGlobal(local.toPoint());
        return {QStringLiteral("mousemove"), QString::number(global.x()),
                QString::number(global.y())};
    }

    // Press, move in steps, rest, release: a drag that does not fling; once the map has been
    // handed the release.
    void drag(QPointF from, QPointF to) {
        // Installed before the input is sent, so the release cannot be missed, and new for each
        // drag because the flag is never reset.
        ReleaseWatch watch(view);
        QStringList steps = pointerAt(from);
        steps << QStringLiteral("mousedown") << QStringLiteral("1");
        for (int step = 1; step <= 8; ++step) {
            steps << pointerAt(from + (to - from) * step / 8.0) << QStringLiteral("sleep")
                  << QStringLiteral("0.02");
        }
        steps << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup")
              << QStringLiteral("1");
        // One process performs the whole gesture, so its pace comes from the sleeps: 8 × 0.02 s of
        // movement, then 0.3 s at rest. This call blocks the event loop, and the map takes in the
        // events during the wait that follows.
        xdotool(steps);
        ASSERT_TRUE(tarnwell::testing::waitUntil([&watch] { return watch.released; },
                                                 "the drag's release"));
    }

    void screenshot(const QString& name) {
        const QString folder = QStringLiteral(TARNWELL_SCREENSHOT_DIR);
        QDir().mkpath(folder);
        EXPECT_TRUE(tarnwell::testing::waitUntilDrawnAtRest(view));
        // Captures the window by its id. The tool's exit code has no part in the test's result;
        // only the wait for the map to come to rest does.
        QProcess::execute(QStringLiteral("import"),
                          {QStringLiteral("-window"), QString::number(view.winId()),
                           folder + QStringLiteral("/map_overlays_") + name + ".png"});
    }

    MapView view;
    QTemporaryDir folder;
};

TEST_F(OverlaysOnDisplayTest, MarkersOfEveryLookStandOnTheirPoints) {
    const QString svgPath = folder.filePath(QStringLiteral("pin.svg"));
    QFile svg(svgPath);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    // The pin's tip is at (12, 23) in a box of 24 × 24, one unit above the bottom centre.
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)"
              R"(<path d="M12 1a8 8 0 0 0-8 8c0 6 8 14 8 14s8-8 8-14a8 8 0 0 0-8-8z" )"
              R"(fill="#D32F2F" stroke="#fff" stroke-width="1.5"/>)"
              R"(<circle cx="12" cy="9" r="3" fill="#fff"/></svg>)");
    svg.close();
    const QRawFont font(QDir(QStringLiteral(TARNWELL_MONTSERRAT_DIR))
                            .filePath(QStringLiteral("montserrat-latin-800-normal.woff")),
                        42);
    ASSERT_TRUE(font.isValid());
    const auto pin = MarkerLook::svg(svgPath);
    const auto glyph = MarkerLook::glyph(font, QStringLiteral("T"), QColor(0x7B, 0x1F, 0xA2));
    const auto image = MarkerLook::image(checkerPng());
    const auto painted = MarkerLook::painted([](QPainter& painter, QSizeF box) {
        painter.setPen(QPen(Qt::white, 3));
        painter.setBrush(QColor(0x19, 0x76, 0xD2));
        // The pen is 3 px wide and reaches 1.5 px outside the ellipse, so an inset of 2 px keeps
        // the outline inside the box.
        painter.drawEllipse(QRectF(QPointF(2, 2), box - QSizeF(4, 4)));
    });
    std::vector<Marker> markers;
    const std::vector<std::shared_ptr<const MarkerLook>> looks{pin, glyph, image, painted};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        markers.push_back({.position = at(280 + 240.0 * i, 300), .look = looks[i]});
        // The lower row turns with the map and by 0.4 radians more, about 23°.
        markers.push_back({.position = at(280 + 240.0 * i, 480),
                           .size = {64, 64},
                           .anchor = MarkerAnchor::Center,
                           .upright = false,
                           .rotation = 0.4,
                           .look = looks[i]});
    }
    auto layer = std::make_unique<MarkerLayer>(markers);
    // Taken before the layer is moved into the view, which owns it from then on; the pointer is
    // valid only while the view keeps the layer.
    MarkerLayer* shown = layer.get();
    view.layers().add(std::move(layer));
    ASSERT_TRUE(tarnwell::testing::waitUntil(
        [&] {
            // repaint() paints at once, unlike update(), so the count read next belongs to this
            // paint.
            view.repaint();
            return shown->lastPaintedCount() == 8;
        },
        "the eight markers painted"))
        << shown->lastPaintedCount();
    EXPECT_EQ(shown->lastPaintedCount(), 8);
    screenshot(QStringLiteral("markers"));
}

TEST_F(OverlaysOnDisplayTest, LinesSolidBorderedAndDotted) {
    auto wave = [this](double y) {
        std::vector<LatLng> points;
        // 27 points per line. The waves swing 40 px either way and their base lines are 120 px
        // apart, so neighbours keep clear of each other.
        for (int x = 120; x <= 1160; x += 40) {
            points.push_back(at(x, y + 40 * std::sin(x / 90.0)));
        }
        return points;
    };
    view.layers().add(std::make_unique<PolylineLayer>(std::vector<Polyline>{
        {.points = wave(180), .style = {.width = 4, .color = QColor(0x19, 0x76, 0xD2)}},
        {.points = wave(300),
         .style = {.width = 6,
                   .color = QColor(0xFF, 0xC1, 0x07),
                   .borderWidth = 3,
                   .borderColor = QColor(0x4E, 0x34, 0x2E)}},
        {.points = wave(420),
         .style = {.width = 6,
                   .color = QColor(0xD3, 0x2F, 0x2F),
                   .pattern = StrokePattern::Dotted}},
        {.points = wave(540),
         .style = {.width = 4,
                   .color = Qt::white,
                   .borderWidth = 2,
                   .borderColor = QColor(0x38, 0x8E, 0x3C),
                   .pattern = StrokePattern::Dotted}},
    }));
    view.update();
    screenshot(QStringLiteral("polylines"));
}

TEST_F(OverlaysOnDisplayTest, PolygonsWithHolesAndDottedBorders) {
    // An alpha of 102 is 40 % of 255, so the graticule shows through the fill. The first ring ends
    // at x = 650 and the second begins no further left than 680, so the two do not touch.
    view.layers().add(std::make_unique<PolygonLayer>(std::vector<Polygon>{
        {.outer = ring(400, 360, 250, 200, 24),
         .holes = {ring(320, 330, 60, 50, 12), ring(480, 400, 50, 70, 12)},
         .fill = QColor(0x43, 0xA0, 0x47, 102),
         .borderWidth = 3,
         .borderColor = QColor(0x1B, 0x5E, 0x20)},
        {.outer = ring(900, 360, 220, 180, 7),
         .holes = {ring(900, 360, 70, 70, 5)},
         .fill = QColor(0x1E, 0x88, 0xE5, 102),
         .borderWidth = 5,
         .borderColor = QColor(0x0D, 0x47, 0xA1),
         .borderPattern = StrokePattern::Dotted},
    }));
    view.update();
    screenshot(QStringLiteral("polygons"));
}

TEST_F(OverlaysOnDisplayTest, APressDragMovesADraggableMarkerAndADragBesideItPansTheMap) {
    const QPointF point(640, 360);
    auto layer = std::make_unique<MarkerLayer>(std::vector<Marker>{
        Marker{.position = at(point.x(), point.y()),
               .look = MarkerLook::painted([](QPainter& painter, QSizeF box) {
                   painter.fillRect(QRectF(QPointF(0, 0), box), QColor(0xE6, 0x00, 0x60));
               }),
               .handlers = {.onDragStart = [](const MarkerEvent&) {
               }}}});
    MarkerLayer* markers = layer.get();
    view.layers().add(std::move(layer));
    ASSERT_TRUE(tarnwell::testing::waitUntil(
        [&] {
            view.repaint();
            return markers->lastPaintedCount() == 1;
        },
        "the marker painted"));

    const MapCamera before = view.camera();
    const QPointF dropped(900, 500);
    // Pressed 21 px above the point, inside the marker's box.
    drag(point + QPointF(0, -21), dropped);
    EXPECT_EQ(view.camera(), before);
    // The marker's point lands where the pointer let go, at (900, 500). Had the 21 px between grip
    // and point been kept, it would be at y = 521, outside the tolerance.
    const QPointF now = view.camera().screenPointFor(markers->markers().front().position);
    EXPECT_NEAR(now.x(), dropped.x(), 2.0);
    EXPECT_NEAR(now.y(), dropped.y(), 2.0);
    screenshot(QStringLiteral("marker_dragged"));

    const QPointF beside(300, 200);
    // The position under the pointer at the press. After a plain pan it must lie under the pointer
    // at the release, (450, 300).
    const LatLng grabbed = view.camera().positionFor(beside);
    drag(beside, beside + QPointF(150, 100));
    const QPointF moved = view.camera().screenPointFor(grabbed);
    EXPECT_NEAR(moved.x(), beside.x() + 150, 1.0);
    EXPECT_NEAR(moved.y(), beside.y() + 100, 1.0);
    // The marker went with the map.
    const QPointF carried = view.camera().screenPointFor(markers->markers().front().position);
    EXPECT_NEAR(carried.x(), dropped.x() + 150, 2.0);
}

}  // namespace
}  // namespace tarnwell::mapview
