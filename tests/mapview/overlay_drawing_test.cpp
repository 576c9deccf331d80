/*
 * Paints the marker, line and polygon layers over white for a fixed camera and reads single pixels
 * back to check what they left. Shapes are often laid out in pixels on an unturned camera,
 * converted to geographic positions and viewed through a camera turned 30°, so an error in turning
 * puts a wrong colour at a known spot. The layers' own counters are read as well, to show culling,
 * the reuse of a drawn image while panning and the reuse of painted looks. Some counters describe
 * the latest paint and others add up over the layer's life, so the order of paints and checks
 * matters.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLineF>
#include <QRawFont>
#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "mapview/marker_layer.h"
#include "mapview/polygon_layer.h"
#include "mapview/polyline_layer.h"
#include "mapview/stroke_painter.h"
#include "support/counting_paint_device.h"
#include "support/overlay_fixtures.h"

namespace tarnwell::mapview {
namespace {

using testing::near;
using testing::paintedOver;
using testing::positionAt;
using testing::turnedCamera;

// Opaque colours: a pixel well inside a shape equals the constant exactly, and only antialiased
// edges mix with the background.
const QColor kFill(200, 0, 0);
const QColor kBorder(0, 0, 0);
const QColor kStroke(220, 30, 30);
const QColor kEdge(20, 40, 220);

// Positions laid out on the unturned map, so that the 30° view shows them turned.
MapCamera unturned() {
    return turnedCamera(0.0);
}

// The corners of a square of side 2 × half, in order round the ring, so that corners i and i + 1
// share an edge; the border checks rely on this when they probe an edge's middle. The ring is left
// open, without repeating the first corner.
std::vector<LatLng> square(double cx, double cy, double half) {
    const MapCamera flat = unturned();
    return {positionAt(flat, cx - half, cy - half), positionAt(flat, cx + half, cy - half),
            positionAt(flat, cx + half, cy + half), positionAt(flat, cx - half, cy + half)};
}

// Rounds to the nearest pixel. A point off the image gives an invalid colour, which equals none of
// those expected, so a misplaced probe fails.
QColor pixel(const QImage& image, QPointF point) {
    return image.pixelColor(point.toPoint());
}

QPointF screen(const MapCamera& camera, LatLng position) {
    return camera.screenPointFor(position);
}

QPointF middle(QPointF a, QPointF b) {
    return (a + b) / 2.0;
}

// The holes span -85 to -25 and 25 to 85 along x and -30 to 30 along y. So (0, 70) is in the fill,
// and (0, 125) is 15 px past the outer edge, clear of the 6 px border.
TEST(PolygonLayerTest, AFilledPolygonShowsTheBackgroundInItsHolesAndItsBorderOnEveryRing) {
    const MapCamera camera = turnedCamera();
    Polygon polygon{.outer = square(0, 0, 110),
                    .holes = {square(-55, 0, 30), square(55, 0, 30)},
                    .fill = kFill,
                    .borderWidth = 6,
                    .borderColor = kBorder};
    const std::vector<LatLng> outer = polygon.outer;
    const std::vector<LatLng> hole = polygon.holes[1];
    PolygonLayer layer({polygon});
    const QImage image = paintedOver(layer, camera);

    EXPECT_EQ(pixel(image, screen(camera, positionAt(unturned(), -55, 0))), QColor(Qt::white));
    EXPECT_EQ(pixel(image, screen(camera, positionAt(unturned(), 55, 0))), QColor(Qt::white));
    EXPECT_EQ(pixel(image, screen(camera, positionAt(unturned(), 0, 70))), kFill);
    EXPECT_EQ(pixel(image, screen(camera, positionAt(unturned(), 0, 125))), QColor(Qt::white));
    // Borders are probed at the middle of edges. Turned by 30°, a corner such as (110, 110) lies
    // about 110 × 0.866 + 110 × 0.5 = 150 px above or below the centre, on the rim of a 300 px
    // high image.
    EXPECT_EQ(pixel(image, middle(screen(camera, outer[0]), screen(camera, outer[1]))), kBorder);
    EXPECT_EQ(pixel(image, middle(screen(camera, outer[1]), screen(camera, outer[2]))), kBorder);
    EXPECT_EQ(pixel(image, middle(screen(camera, hole[2]), screen(camera, hole[3]))), kBorder);
}

TEST(PolygonLayerTest, ADottedBorderLeavesTheBackgroundBetweenItsDots) {
    const MapCamera camera = turnedCamera();
    PolygonLayer layer({Polygon{.outer = square(0, 0, 100),
                                .borderWidth = 8,
                                .borderColor = kBorder,
                                .borderPattern = StrokePattern::Dotted}});
    const QImage image = paintedOver(layer, camera);
    std::vector<QPointF> ring;
    for (const LatLng& corner : layer.polygons().front().outer) {
        ring.push_back(screen(camera, corner));
    }
    std::vector<QPointF> dots;
    // Works out the dots again from the same corners and a spacing of 1.5 × 8 = 12 px, which tells
    // where to probe. The flag closes the ring, so dots also follow the edge from the last corner
    // back to the first.
    StrokePainter::placeDots(ring, true, 1.5 * 8, dots);
    ASSERT_GT(dots.size(), 40U);
    const double step = QLineF(dots[0], dots[1]).length();
    int gaps = 0;
    for (std::size_t i = 0; i + 1 < dots.size(); i += 3) {
        EXPECT_EQ(pixel(image, dots[i]), kBorder) << "dot " << i;
        // Across a corner the dots stand closer than a step; the gaps along an edge show.
        if (std::abs(QLineF(dots[i], dots[i + 1]).length() - step) < 0.01) {
            // Dots 8 px wide and 12 px apart leave 4 px of background, where antialiasing may tint
            // the middle, hence a tolerance.
            EXPECT_TRUE(near(pixel(image, middle(dots[i], dots[i + 1])), Qt::white, 60))
                << "gap after dot " << i;
            ++gaps;
        }
    }
    // Without this the gap check could pass by never running.
    EXPECT_GT(gaps, 10);
}

TEST(PolylineLayerTest, ADottedLineHasDotsOnBothEndsAndGapsBetween) {
    const MapCamera camera = turnedCamera();
    const MapCamera flat = unturned();
    const std::vector<LatLng> points{positionAt(flat, -150, 40), positionAt(flat, 0, -60),
                                     positionAt(flat, 137, 50)};
    PolylineLayer layer(
        {Polyline{.points = points,
                  .style = {.width = 8, .color = kStroke, .pattern = StrokePattern::Dotted}}});
    const QImage image = paintedOver(layer, camera);
    std::vector<QPointF> line;
    for (const LatLng& position : points) {
        line.push_back(screen(camera, position));
    }
    EXPECT_EQ(pixel(image, line.front()), kStroke);
    EXPECT_EQ(pixel(image, line.back()), kStroke);

    std::vector<QPointF> dots;
    StrokePainter::placeDots(line, false, 1.5 * 8, dots);
    EXPECT_EQ(dots.front(), line.front());
    EXPECT_EQ(dots.back(), line.back());
    // Stretched, never squeezed: every step at least the spacing, all of them equal.
    const double step = QLineF(dots[0], dots[1]).length();
    // The segments are about 180.3 and 175.7 px long, 356 px together. That holds 29 whole steps,
    // stretched to about 12.27 px; 30 steps would be 11.87 px each and fail the lower bound.
    EXPECT_GE(step, 12.0);
    EXPECT_LT(step, 12.0 * 1.1);
    EXPECT_TRUE(near(pixel(image, middle(dots[0], dots[1])), Qt::white, 60));
    EXPECT_TRUE(near(pixel(image, middle(dots[dots.size() - 2], dots.back())), Qt::white, 60));
}

// The unit vector across a screen segment.
QPointF across(QPointF from, QPointF to) {
    // The normal starts at the same point as the segment, so p2 minus p1 leaves the direction
    // alone. The two points must differ, as a line of no length has no normal.
    const QLineF normal = QLineF(from, to).normalVector().unitVector();
    return normal.p2() - normal.p1();
}

TEST(PolylineLayerTest, ABorderShowsOutsideTheStrokeOnBothSides) {
    const MapCamera camera = turnedCamera();
    const std::vector<LatLng> points{positionAt(unturned(), -150, 0),
                                     positionAt(unturned(), 150, 0)};
    PolylineLayer layer({Polyline{
        .points = points,
        .style = {.width = 6, .color = kStroke, .borderWidth = 4, .borderColor = kEdge}}});
    const QImage image = paintedOver(layer, camera);
    const QPointF from = screen(camera, points[0]);
    const QPointF to = screen(camera, points[1]);
    const QPointF centre = middle(from, to);
    const QPointF side = across(from, to);
    // The stroke reaches 3 px from the centre line and the border runs from 3 to 7 px, so 5 px is
    // mid-border and 10 px is background.
    EXPECT_EQ(pixel(image, centre), kStroke);
    EXPECT_EQ(pixel(image, centre + side * 5.0), kEdge);
    EXPECT_EQ(pixel(image, centre - side * 5.0), kEdge);
    EXPECT_EQ(pixel(image, centre + side * 10.0), QColor(Qt::white));
}

// The 601 points stand 0.5 px apart. Every third one is probed, 201 places on the centre line,
// which a 6 px stroke covers despite the zigzag. Exact equality matters: a faint join between two
// pieces would blend with white and differ.
TEST(PolylineLayerTest, ALineOfManyPointsIsStrokedWithoutGapsOrDoubledSeams) {
    const MapCamera camera = turnedCamera();
    std::vector<LatLng> points;
    for (int i = 0; i <= 600; ++i) {
        // A zigzag of 1 px across, so that simplification keeps every point.
        points.push_back(positionAt(unturned(), -150 + 0.5 * i, i % 2 ? 1.0 : -1.0));
    }
    PolylineLayer layer({Polyline{.points = points, .style = {.width = 6, .color = kStroke}}});
    const QImage image = paintedOver(layer, camera);
    for (int i = 0; i <= 600; i += 3) {
        EXPECT_EQ(pixel(image, screen(camera, positionAt(unturned(), -150 + 0.5 * i, 0))), kStroke)
            << "at point " << i;
    }
}

// Widths and point lists that are partly or wholly unusable.
struct LineCase {
    const char* name;
    std::vector<LatLng> points;
    StrokeStyle style;
    // The expected lastDrawnCount(), which is not the same as leaving a mark: the line of negative
    // width counts as 1 and the centre stays white.
    int drawn;
    QColor atCentre;
};

void PrintTo(const LineCase& line, std::ostream* out) {
    *out << line.name;
}

class PolylineInputTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(PolylineInputTest, DrawsWhatIsUsableAndNothingElse) {
    const LineCase& line = GetParam();
    const MapCamera camera = turnedCamera();
    PolylineLayer layer({Polyline{.points = line.points, .style = line.style}});
    const QImage image = paintedOver(layer, camera);
    EXPECT_EQ(layer.lastDrawnCount(), line.drawn);
    EXPECT_EQ(pixel(image, QPointF(200, 150)), line.atCentre);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Laid out on the turned camera itself, so the line between the two is level on the screen and
// crosses the centre of the view at (200, 150).
const LatLng kLeft = positionAt(turnedCamera(), -100, 0);
const LatLng kRight = positionAt(turnedCamera(), 100, 0);

// Dropping the two unusable points of the first case leaves kLeft and kRight, whose line still
// covers the centre. The rest fix the limits: one usable point is no line, a width below zero
// paints no stroke, a border shows even around a stroke of width 0, and a border width below zero
// leaves the plain stroke.
INSTANTIATE_TEST_SUITE_P(
    Lines, PolylineInputTest,
    ::testing::Values(
        LineCase{"NotFiniteSkipped",
                 {kLeft, {kNaN, 174.0}, {-41.0, kInfinity}, kRight},
                 {.width = 6, .color = kStroke},
                 1,
                 kStroke},
        LineCase{
            "OneUsablePoint", {kLeft, {kNaN, kNaN}}, {.width = 6, .color = kStroke}, 0, Qt::white},
        LineCase{"NoPoints", {}, {.width = 6, .color = kStroke}, 0, Qt::white},
        LineCase{"NegativeWidth", {kLeft, kRight}, {.width = -4, .color = kStroke}, 1, Qt::white},
        LineCase{"BorderAlone",
                 {kLeft, kRight},
                 {.width = 0, .color = kStroke, .borderWidth = 3, .borderColor = kEdge},
                 1,
                 kEdge},
        LineCase{"NegativeBorder",
                 {kLeft, kRight},
                 {.width = 6, .color = kStroke, .borderWidth = -3, .borderColor = kEdge},
                 1,
                 kStroke}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Without its NaN corner the first ring has two corners left, so the count is 2 and not 3. A point
// in the hole beside its ring is inside one ring, an odd number, and is therefore filled.
TEST(PolygonLayerTest, RingsTooShortDrawNothingAndOddRingsFollowTheEvenOddRule) {
    const MapCamera camera = turnedCamera();
    const MapCamera flat = unturned();
    // A hole beside its ring is a second filled area; a bow tie fills both of its triangles.
    PolygonLayer layer({
        Polygon{.outer = {kLeft, kRight, {kNaN, 0}}, .fill = kFill},
        Polygon{.outer = square(-80, 0, 30), .holes = {square(80, 0, 30)}, .fill = kFill},
        Polygon{.outer = {positionAt(flat, -40, -100), positionAt(flat, 40, -60),
                          positionAt(flat, 40, -100), positionAt(flat, -40, -60)},
                .fill = kFill},
    });
    const QImage image = paintedOver(layer, camera);
    EXPECT_EQ(layer.lastDrawnCount(), 2);
    EXPECT_EQ(pixel(image, screen(camera, positionAt(flat, -80, 0))), kFill);
    EXPECT_EQ(pixel(image, screen(camera, positionAt(flat, 80, 0))), kFill);
    // The bow tie's long edges cross at (0, -80), leaving a triangle on the left and one on the
    // right. At x = -30 the left one spans y from -95 to -65, while (0, -95) lies in the notch
    // above the crossing.
    EXPECT_EQ(pixel(image, screen(camera, positionAt(flat, -30, -80))), kFill);
    EXPECT_EQ(pixel(image, screen(camera, positionAt(flat, 0, -95))), QColor(Qt::white));
}

TEST(OverlayLayerTest, AnEmptyLayerDrawsNothing) {
    testing::CountingPaintDevice device(QSize(400, 300));
    MarkerLayer markers;
    PolylineLayer lines;
    PolygonLayer polygons;
    QPainter painter(&device);
    markers.paint(painter, turnedCamera());
    lines.paint(painter, turnedCamera());
    polygons.paint(painter, turnedCamera());
    EXPECT_EQ(device.drawCalls(), 0);
}

TEST(OverlayLayerTest, ItemsOutsideTheViewCostNoPaintCalls) {
    const MapCamera camera = turnedCamera();
    const auto look = testing::halvesLook(kFill, kEdge);
    std::vector<Marker> markers;
    std::vector<Polyline> lines;
    std::vector<Polygon> polygons;
    // 3000 px to either side is far past the 400 px wide view whichever way the map is turned.
    for (double dx : {-3000.0, 3000.0}) {
        markers.push_back({.position = positionAt(camera, dx, 0), .look = look});
        lines.push_back({.points = {positionAt(camera, dx, -50), positionAt(camera, dx, 50)}});
        polygons.push_back({.outer = square(dx, 0, 40), .fill = kFill});
    }
    MarkerLayer markerLayer(markers);
    PolylineLayer lineLayer(lines);
    PolygonLayer polygonLayer(polygons);

    testing::CountingPaintDevice device(QSize(400, 300));
    {
        QPainter painter(&device);
        markerLayer.paint(painter, camera);
        lineLayer.paint(painter, camera);
        polygonLayer.paint(painter, camera);
    }
    EXPECT_EQ(device.drawCalls(), 0);
    EXPECT_EQ(markerLayer.lastPaintedCount(), 0);
    EXPECT_EQ(lineLayer.lastDrawnCount(), 0);
    EXPECT_EQ(polygonLayer.lastDrawnCount(), 0);

    // One marker in view is one call; a line 5 px beyond the edge is within the margin.
    markers.push_back({.position = positionAt(camera, 0, 0), .look = look});
    markerLayer.setMarkers(markers);
    const QPointF beyond(405, 150);
    lines.push_back(
        {.points = {camera.positionFor(beyond), camera.positionFor(beyond + QPointF(0, 40))},
         .style = {.width = 2}});
    lineLayer.setPolylines(lines);
    testing::CountingPaintDevice second(QSize(400, 300));
    {
        QPainter painter(&second);
        markerLayer.paint(painter, camera);
        lineLayer.paint(painter, camera);
    }
    EXPECT_EQ(markerLayer.lastPaintedCount(), 1);
    EXPECT_EQ(lineLayer.lastDrawnCount(), 1);
}

// Ten frames move the map by 80 px while the drawing count stays at 1, so the first image is
// reused at a new offset. The probes show that it lands correctly: the square's half side is 60,
// so (50, 50) is inside and (70, 70) outside.
TEST(ShapeRasterCacheTest, APanMovesWhatWasDrawnAndAZoomDrawsAfresh) {
    const MapCamera camera = turnedCamera();
    PolygonLayer layer({Polygon{.outer = square(0, 0, 60), .fill = kFill, .borderWidth = 0}});
    paintedOver(layer, camera);
    ASSERT_EQ(layer.raster().drawings(), 1);

    const LatLng inside = positionAt(unturned(), 50, 50);
    const LatLng outside = positionAt(unturned(), 70, 70);
    MapCamera panned = camera;
    for (int frame = 1; frame <= 10; ++frame) {
        panned = camera.withPositionAt(camera.center(), QPointF(200 + 8 * frame, 150));
        const QImage image = paintedOver(layer, panned);
        ASSERT_EQ(layer.raster().drawings(), 1) << "frame " << frame;
        EXPECT_EQ(pixel(image, screen(panned, inside)), kFill);
        EXPECT_EQ(pixel(image, screen(panned, outside)), QColor(Qt::white));
    }
    EXPECT_EQ(layer.raster().stripDrawings(), 0);
    // Shifting an image cannot stand in for a change of scale, so a new zoom costs a full drawing.
    paintedOver(layer, panned.withZoom(14.5));
    EXPECT_EQ(layer.raster().drawings(), 2);
}

// The second square is 560 px along the map's x axis. 70 frames of 8 px move the map by the same
// 560 px the other way, which brings that square to the centre of the view. The one full drawing
// never held it, so its colour there has to come from a strip.
TEST(ShapeRasterCacheTest, APanBeyondTheMarginDrawsOnlyTheUncoveredStrips) {
    const MapCamera camera = turnedCamera();
    const MapCamera flat = unturned();
    // One polygon in view, and one beyond the image's margin that a pan brings in.
    PolygonLayer layer({Polygon{.outer = square(0, 0, 40), .fill = kFill, .borderWidth = 0},
                        Polygon{.outer = square(560, 0, 40), .fill = kEdge, .borderWidth = 0}});
    paintedOver(layer, camera);
    ASSERT_EQ(layer.lastDrawnCount(), 1);
    const LatLng second = positionAt(flat, 560, 0);
    // Along the unturned map's x axis, so that the second polygon comes into view.
    const QPointF towards = QTransform().rotate(30.0).map(QPointF(-1, 0));
    MapCamera panned = camera;
    for (int frame = 1; frame <= 70; ++frame) {
        panned = camera.withPositionAt(camera.center(), QPointF(200, 150) + towards * 8.0 * frame);
        paintedOver(layer, panned);
    }
    const QImage image = paintedOver(layer, panned);
    EXPECT_EQ(layer.raster().drawings(), 1);
    EXPECT_GT(layer.raster().stripDrawings(), 2);
    ASSERT_TRUE(QRectF(0, 0, 400, 300).contains(screen(panned, second)));
    EXPECT_EQ(pixel(image, screen(panned, second)), kEdge);
    EXPECT_EQ(pixel(image, screen(panned, second) + QTransform().rotate(30.0).map(QPointF(50, 0))),
              QColor(Qt::white));
    // The same view drawn afresh looks the same.
    PolygonLayer fresh(layer.polygons());
    const QImage expected = paintedOver(fresh, panned);
    int differing = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            differing += near(image.pixelColor(x, y), expected.pixelColor(x, y), 8) ? 0 : 1;
        }
    }
    // Pieces drawn separately may round edge pixels differently, so up to 39 of the 120,000 pixels
    // may be off by more than 8.
    EXPECT_LT(differing, 40);
}

// A 40 × 40 marker, red over blue, on the centre of a map turned 30°, and the colours expected
// at offsets from its point on the screen.
struct PlacementCase {
    const char* name;
    MarkerAnchor anchor;
    // When false, the box also turns with the map; when true, it keeps to the screen.
    bool upright;
    // In radians and clockwise, whereas the camera's rotation is in degrees.
    double rotation;
    std::vector<std::pair<QPointF, QColor>> expected;
};

void PrintTo(const PlacementCase& placement, std::ostream* out) {
    *out << placement.name;
}

class MarkerPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(MarkerPlacementTest, TheBoxStandsOnItsPointAsItsAnchorAndTurnsSay) {
    const PlacementCase& placement = GetParam();
    const MapCamera camera = turnedCamera();
    const LatLng point = positionAt(camera, 0, 0);
    MarkerLayer layer({Marker{.position = point,
                              .size = {40, 40},
                              .anchor = placement.anchor,
                              .upright = placement.upright,
                              .rotation = placement.rotation,
                              .look = testing::halvesLook(kFill, kEdge)}});
    const QImage image = paintedOver(layer, camera);
    const QPointF at = screen(camera, point);
    for (const auto& [offset, colour] : placement.expected) {
        EXPECT_EQ(pixel(image, at + offset), colour) << offset.x() << ", " << offset.y();
    }
}

// An offset of the upright marker turned with the map's 30°.
QPointF withTheMap(QPointF offset) {
    // With y pointing down a positive angle turns clockwise: (0, -30) becomes about (15, -26).
    return QTransform().rotate(30.0).map(offset);
}

// Anchored at its bottom centre, the box spans x from -20 to 20 and y from -40 to 0, red above y =
// -20. So (18, -2) is just inside and blue, while (-24, -20) is 4 px to the left of it. Anchored
// at its centre, a quarter turn brings the red half to the right; a turn the other way would swap
// the colours at (12, 0) and (-12, 0).
INSTANTIATE_TEST_SUITE_P(
    Markers, MarkerPlacementTest,
    ::testing::Values(PlacementCase{"BottomCentreStandsAboveItsPointUpright",
                                    MarkerAnchor::BottomCenter,
                                    true,
                                    0.0,
                                    {{{0, -30}, kFill},
                                     {{0, -10}, kEdge},
                                     {{-18, -38}, kFill},
                                     {{18, -2}, kEdge},
                                     {{0, 6}, Qt::white},
                                     {{-24, -20}, Qt::white}}},
                      PlacementCase{"NotUprightTurnsWithTheMapAboutItsPoint",
                                    MarkerAnchor::BottomCenter,
                                    false,
                                    0.0,
                                    {{withTheMap({0, -30}), kFill},
                                     {withTheMap({0, -10}), kEdge},
                                     {withTheMap({-18, -38}), kFill}}},
                      // The top half points right after a quarter turn clockwise.
                      PlacementCase{"AQuarterTurnIsClockwise",
                                    MarkerAnchor::Center,
                                    true,
                                    1.5708,
                                    {{{12, 0}, kFill}, {{-12, 0}, kEdge}, {{12, -16}, kFill}}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) {
        return std::string(info.param.name);
    });

// Two passes over 301 markers need three paintings: red and blue at the default size, and red at
// the large one. The zoom moves the markers but changes neither size nor pixel ratio, so the
// second pass adds none.
TEST(MarkerLayerTest, ALookIsPaintedOncePerSizeAndRatioAndTheBoxIsHeldTo512) {
    const MapCamera camera = turnedCamera();
    const auto red = testing::halvesLook(kFill, kFill);
    const auto blue = testing::halvesLook(kEdge, kEdge);
    std::vector<Marker> markers;
    for (int i = 0; i < 300; ++i) {
        markers.push_back({.position = positionAt(camera, i % 20 * 10 - 100, i / 20 * 10 - 70),
                           .look = i % 2 ? red : blue});
    }
    markers.push_back({.position = positionAt(camera, 0, 0), .size = {5000, 5000}, .look = red});
    MarkerLayer layer(markers);
    paintedOver(layer, camera);
    paintedOver(layer, camera.withZoom(15));
    EXPECT_EQ(layer.pixmaps().paintings(), 3);
    EXPECT_EQ(layer.markers().back().boxSize(), QSizeF(512, 512));
}

// Warnings of the marker looks, collected while it lives.
class LookWarnings {
public:
    // The handler is a plain function pointer, so collect and lines have to be static. Since lines
    // outlives the object, a test clears it first.
    LookWarnings() { previous_ = qInstallMessageHandler(&LookWarnings::collect); }
    ~LookWarnings() { qInstallMessageHandler(previous_); }
    static inline QStringList lines;

private:
    // Other messages are dropped, not passed on to the previous handler, for as long as the object
    // lives.
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (message.startsWith(QStringLiteral("Marker look not drawn"))) {
            lines.append(message);
        }
    }
    QtMessageHandler previous_;
};

QByteArray pngOf(QColor colour, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST(MarkerLayerTest, BadImageBytesDrawNothingForThatMarkerAndWarnOncePerLook) {
    LookWarnings::lines.clear();
    LookWarnings warnings;
    const MapCamera camera = turnedCamera();
    // The second is a PPM header announcing 100000 × 100000 pixels with none behind it. Each look
    // fails at a different point: the format, the pixel data, the base64 text and the file.
    const std::vector<std::shared_ptr<const MarkerLook>> bad{
        MarkerLook::image("not an image at all"),
        MarkerLook::image("P6\n100000 100000\n255\n"),
        MarkerLook::base64Image("%%% not base64 %%%"),
        MarkerLook::svg(QStringLiteral("/nowhere/missing_pin.svg")),
    };
    std::vector<Marker> markers;
    for (std::size_t i = 0; i < bad.size(); ++i) {
        // Two sizes of each: still one warning per look.
        markers.push_back({.position = positionAt(camera, -150 + 60.0 * i, -60), .look = bad[i]});
        markers.push_back(
            {.position = positionAt(camera, -150 + 60.0 * i, 0), .size = {30, 30}, .look = bad[i]});
    }
    markers.push_back(
        {.position = positionAt(camera, 0, 80), .look = MarkerLook::image(pngOf(kFill, {20, 20}))});
    markers.push_back({.position = positionAt(camera, 80, 80),
                       .look = MarkerLook::base64Image(pngOf(kEdge, {20, 20}).toBase64())});
    MarkerLayer layer(markers);
    const QImage image = paintedOver(layer, camera);
    paintedOver(layer, camera.withRotation(10));
    // Four looks at two sizes in two passes make 16 attempts but 4 warnings, so a failure is
    // remembered per look, not per size or per paint.
    EXPECT_EQ(LookWarnings::lines.size(), 4) << LookWarnings::lines.join('\n').toStdString();
    // Describes the second pass alone, not the sum of both.
    EXPECT_EQ(layer.lastPaintedCount(), 2);
    EXPECT_EQ(pixel(image, screen(camera, positionAt(camera, 0, 80)) + QPointF(0, -21)), kFill);
    EXPECT_EQ(pixel(image, screen(camera, positionAt(camera, 80, 80)) + QPointF(0, -21)), kEdge);
}

TEST(MarkerLayerTest, SvgAssetsAndFontGlyphsArePaintedInTheirBoxes) {
    QTemporaryDir folder;
    const QString svgPath = folder.filePath(QStringLiteral("pin.svg"));
    QFile svg(svgPath);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
              R"(<rect width="10" height="10" fill="#1428dc"/></svg>)");
    // Closing flushes the file, so the whole SVG is on disk before its path is used. The folder
    // must live until the paint, as its destructor deletes it.
    svg.close();
    const QString fontPath = QDir(QStringLiteral(TARNWELL_MONTSERRAT_DIR))
                                 .filePath(QStringLiteral("montserrat-latin-700-normal.woff"));
    const QRawFont font(fontPath, 40);
    ASSERT_TRUE(font.isValid()) << fontPath.toStdString();

    const MapCamera camera = turnedCamera();
    const LatLng left = positionAt(camera, -60, 0);
    const LatLng right = positionAt(camera, 60, 0);
    MarkerLayer layer({
        Marker{.position = left, .anchor = MarkerAnchor::Center, .look = MarkerLook::svg(svgPath)},
        Marker{.position = right,
               .anchor = MarkerAnchor::Center,
               .look = MarkerLook::glyph(font, QStringLiteral("M"), QColor(0, 160, 0))},
    });
    const QImage image = paintedOver(layer, camera);
    EXPECT_EQ(pixel(image, screen(camera, left)), QColor(0x14, 0x28, 0xdc));
    int green = 0;
    const QPointF at = screen(camera, right);
    for (int y = -21; y < 21; ++y) {
        for (int x = -21; x < 21; ++x) {
            // Antialiased edge pixels do not count. More than 200 of the 42 × 42 = 1764 probed
            // shows a solid letter without tying the test to its outline.
            green += pixel(image, at + QPointF(x, y)) == QColor(0, 160, 0) ? 1 : 0;
        }
    }
    EXPECT_GT(green, 200);
    EXPECT_EQ(layer.lastPaintedCount(), 2);
}

}  // namespace
}  // namespace tarnwell::mapview
