/*
 * Checks the layer that shows the device's position in two ways: by probing pixels of the painted
 * marker, accuracy circle and heading wedge, and by following the map's camera as positions
 * arrive. Positions are fed by hand into a source the layer listens to, and frames are stepped on
 * a test clock, so nothing depends on real time or a device. The painting tests share one turned
 * camera and measure probe points from the marker's centre. The alignment tests use a shown view
 * with a controller, and end with the controller, view or source going away before the layer's
 * last use or the last position.
 */
#include <gtest/gtest.h>

#include <QLineF>
#include <cmath>
#include <memory>
#include <numbers>

#include "mapview/animated_map_controller.h"
#include "mapview/current_location_layer.h"
#include "mapview/map_view.h"
#include "support/hand_fed_position_source.h"
#include "support/overlay_fixtures.h"
#include "support/stepped_frame_clock.h"

namespace tarnwell::mapview {
namespace {

using testing::HandFedPositionSource;
using testing::near;
using testing::paintedOver;
using testing::positionAt;
using testing::SteppedFrameClock;
using testing::turnedCamera;

const QColor kPurple(0x78, 0x27, 0xFF);
const QColor kLilac(0x93, 0x52, 0xFF);
constexpr double kNan = DevicePosition::kUnknown;

// The point `distance` pixels from `from` in a direction clockwise from the top of the screen.
QPointF towards(QPointF from, double direction, double distance) {
    // Screen y grows downwards, hence the minus before the cosine. Direction 120 at 25 px gives
    // about (21.7, 12.5): right of and below the start.
    const double radians = direction * std::numbers::pi / 180.0;
    return from + QPointF(std::sin(radians), -std::cos(radians)) * distance;
}

QColor at(const QImage& image, QPointF point) {
    return image.pixelColor(point.toPoint());
}

// Whether a pixel shows some of the colour over white: blue well above red and green.
bool tinted(QColor pixel) {
    // White fails on green, which is 255. The accuracy circle alone passes: kPurple at alpha 51
    // over white gives green 212.
    return pixel.blue() > 240 && pixel.green() < 235;
}

// The wedge near the marker is stronger than the accuracy circle alone.
bool wedgeShows(QColor pixel) {
    // The circle alone leaves red at 228, so a limit of 215 lets only the stronger wedge through.
    return tinted(pixel) && pixel.red() < 215;
}

QImage blank(const MapCamera& camera) {
    // Image comparison takes size and format into account, so both have to match what
    // paintedOver() returns.
    QImage image(camera.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The source's position on the 30° turned camera, painted over white.
struct Drawn {
    // The members are initialised in the order they are declared, and each uses the ones above it,
    // so the order has to stay.
    MapCamera camera = turnedCamera();
    LatLng position = positionAt(camera, 20, -10);
    QPointF centre = camera.screenPointFor(position);
};

TEST(CurrentLocationLayerTest, DrawsAnUprightMarkerOverAHeadingWedgeTurnedWithTheMap) {
    const Drawn drawn;
    HandFedPositionSource source;
    // The unknown accuracy keeps the circle away, so the pixels around the marker and wedge can be
    // compared with pure white.
    source.feed(drawn.position, kNan, 90.0);
    CurrentLocationLayer layer(&source, CurrentLocationStyle::withAccuracy(kPurple));
    const QImage image = paintedOver(layer, drawn.camera);

    // The white disc of 40 px with its dot inset by 6.
    EXPECT_EQ(at(image, drawn.centre), kPurple);
    // The disc has a radius of 20 px and the dot one of 14, so 12 px out is still dot and 17 px
    // out is the white ring.
    EXPECT_EQ(at(image, towards(drawn.centre, 0, 12)), kPurple);
    for (const double direction : {0.0, 90.0, 200.0, 300.0}) {
        EXPECT_EQ(at(image, towards(drawn.centre, direction, 17)), QColor(Qt::white)) << direction;
    }
    // East on a map turned 30° clockwise points 120° from the top of the screen; the wedge is
    // 60° wide, 60 px long and fades outwards.
    const QColor near = at(image, towards(drawn.centre, 120, 25));
    const QColor far = at(image, towards(drawn.centre, 120, 55));
    EXPECT_TRUE(tinted(near)) << near.name().toStdString();
    EXPECT_GT(far.red(), near.red());
    // The wedge runs from 90° to 150° around its axis at 120°. 145° is just inside; 80° and 160°
    // are just outside. The probes at 30 px also clear the marker.
    EXPECT_TRUE(tinted(at(image, towards(drawn.centre, 145, 30))));
    for (const double outside : {80.0, 60.0, 160.0, 300.0}) {
        EXPECT_EQ(at(image, towards(drawn.centre, outside, 30)), QColor(Qt::white)) << outside;
    }
    EXPECT_EQ(at(image, towards(drawn.centre, 120, 64)), QColor(Qt::white));
}

TEST(CurrentLocationLayerTest, TheAccuracyCircleIsThePrimaryColourAtAlpha51) {
    const Drawn drawn;
    HandFedPositionSource source;
    const double metresPerPixel = drawn.camera.metersPerPixel(drawn.position.latitude);
    // Accuracy is in metres, so 90 px worth of metres gives a circle of radius 90 px: 85 px out is
    // inside it, 95 px out is not.
    source.feed(drawn.position, 90 * metresPerPixel);
    CurrentLocationLayer layer(&source, CurrentLocationStyle::withAccuracy(kPurple));
    const QImage image = paintedOver(layer, drawn.camera);

    // Purple at 51/255 over white.
    const QColor expected(255 - (255 - 0x78) * 51 / 255, 255 - (255 - 0x27) * 51 / 255, 255);
    for (const double direction : {0.0, 135.0, 250.0}) {
        EXPECT_TRUE(near(at(image, towards(drawn.centre, direction, 85)), expected, 3))
            << direction;
        EXPECT_EQ(at(image, towards(drawn.centre, direction, 95)), QColor(Qt::white)) << direction;
    }
    // No heading: no wedge over the circle.
    EXPECT_TRUE(near(at(image, towards(drawn.centre, 0, 40)), expected, 3));
}

struct BadInputCase {
    const char* name;
    DevicePosition position;
    bool marker;
    bool circle;
    bool wedge;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadInputCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadInputCase& c, std::ostream* out) {
    *out << c.name;
}

class CurrentLocationBadInputTest : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(CurrentLocationBadInputTest, DrawsOnlyWhatThePositionCanCarry) {
    const Drawn drawn;
    DevicePosition position = GetParam().position;
    // A case that leaves its position at the default gets the drawn one. NaN compares unequal to
    // everything, so the NaN latitude is not replaced and reaches the source.
    if (position.position == LatLng{}) {
        position.position = drawn.position;
    }
    HandFedPositionSource source;
    source.feed(position);
    CurrentLocationLayer layer(&source, CurrentLocationStyle::withAccuracy(kPurple));
    const QImage image = paintedOver(layer, drawn.camera);

    EXPECT_EQ(layer.position().has_value(), GetParam().marker);
    EXPECT_EQ(at(image, drawn.centre) == kPurple, GetParam().marker);
    // 40 px out, beyond the marker, the circle of 150 px shows; 26 px out the wedge, due north
    // on the turned map.
    EXPECT_EQ(at(image, towards(drawn.centre, 200, 40)) != QColor(Qt::white), GetParam().circle);
    EXPECT_EQ(wedgeShows(at(image, towards(drawn.centre, 30, 26))), GetParam().wedge);
}

double metresFor(double pixels) {
    // Uses the latitude of the position the test fills in, so that the accuracy comes out at the
    // wanted number of pixels there.
    const Drawn drawn;
    return pixels * drawn.camera.metersPerPixel(drawn.position.latitude);
}

const BadInputCase kBadInput[] = {
    {"Whole", {.accuracy = metresFor(150), .heading = 0.0}, true, true, true},
    {"NegativeAccuracy", {.accuracy = -5.0, .heading = 0.0}, true, false, true},
    {"NanAccuracy", {.accuracy = kNan, .heading = 0.0}, true, false, true},
    {"NanHeading", {.accuracy = metresFor(150), .heading = kNan}, true, true, false},
    {"NanLatitude", {.position = {kNan, 174.0}, .accuracy = 10}, false, false, false},
    {"InfiniteLongitude", {.position = {-41.0, INFINITY}, .accuracy = 10}, false, false, false},
    {"LatitudeBeyondThePole", {.position = {90.5, 174.0}, .accuracy = 10}, false, false, false},
    {"LongitudeBeyond180", {.position = {-41.0, 180.5}, .accuracy = 10}, false, false, false},
};

INSTANTIATE_TEST_SUITE_P(Positions, CurrentLocationBadInputTest, ::testing::ValuesIn(kBadInput),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CurrentLocationLayerTest, ADroppedPositionLeavesTheMarkerWhereItWas) {
    const Drawn drawn;
    HandFedPositionSource source;
    CurrentLocationLayer layer(&source, CurrentLocationStyle::withAccuracy(kPurple));
    EXPECT_FALSE(layer.position());
    EXPECT_EQ(paintedOver(layer, drawn.camera), blank(drawn.camera));
    source.feed(drawn.position, 12.0);
    // Neither a NaN position nor a latitude below -90 may clear or replace the good one fed before
    // them.
    source.feed(LatLng{kNan, kNan}, 12.0);
    source.feed(LatLng{-100.0, 174.0}, 12.0);
    ASSERT_TRUE(layer.position());
    EXPECT_EQ(layer.position()->position, drawn.position);
    EXPECT_EQ(at(paintedOver(layer, drawn.camera), drawn.centre), kPurple);
}

struct RadiusCase {
    LatLng position;
    double zoom;
    double accuracy;
    double pixels;
};

TEST(CurrentLocationLayerTest, TheAccuracyRadiusIsMetresAtThePositionsLatitudeAndTheZoom) {
    // Worked out from the Earth's equatorial radius of 6378137 m and 256 px tiles.
    const RadiusCase cases[] = {
        {{0.0, 0.0}, 16, 50, 20.9322633},
        {{60.0, 10.0}, 16, 50, 41.8645265},
        {{-41.2865, 174.7762}, 14, 100, 13.9284780},
        {{-41.2865, 174.7762}, 18, 100, 222.8556473},
    };
    for (const RadiusCase& c : cases) {
        // The camera's centre stays at latitude -41 in each case, so a radius taken from the
        // camera's latitude instead of the position's would fail.
        const MapCamera camera({-41.0, 174.0}, c.zoom, 30.0, QSizeF(400, 300));
        const std::optional<double> radius = CurrentLocationLayer::accuracyRadius(
            DevicePosition{.position = c.position, .accuracy = c.accuracy}, camera);
        ASSERT_TRUE(radius);
        EXPECT_NEAR(*radius, c.pixels, 1e-6) << c.position.latitude << " zoom " << c.zoom;
    }
}

TEST(CurrentLocationLayerTest, ACircleLargerThanTheViewFillsItAlsoFromOutsideTheView) {
    const Drawn drawn;
    HandFedPositionSource source;
    source.feed(positionAt(drawn.camera, 1500, 0), 50'000.0);
    CurrentLocationLayer layer(&source, CurrentLocationStyle::withAccuracy(kPurple));
    const QImage image = paintedOver(layer, drawn.camera);
    // Two opposite corners are tinted although the marker itself is off the screen, so painting
    // may not be skipped just because the position is outside.
    EXPECT_TRUE(tinted(at(image, QPointF(1, 1))));
    EXPECT_TRUE(tinted(at(image, QPointF(398, 298))));
}

// A shown view turned 30° at zoom 15, its controller on a stepped clock, and the layer on it.
class CurrentLocationAlignmentTest : public ::testing::Test {
protected:
    CurrentLocationAlignmentTest()
        : view(std::make_unique<MapView>(
            MapOptions{.initialCenter = kStart, .initialZoom = 15, .initialRotation = 30})) {
        view->resize(800, 600);
        view->show();
        auto ownedClock = std::make_unique<SteppedFrameClock>();
        // The raw pointer is taken before the move, because the controller owns the clock from
        // then on.
        clock = ownedClock.get();
        controller = std::make_unique<AnimatedMapController>(view.get(), std::move(ownedClock));
    }

    CurrentLocationLayer* addLayer(AlignmentMode mode, bool withController = true) {
        // The view's layer group owns the layer; the returned pointer is valid only while the view
        // is.
        return static_cast<CurrentLocationLayer*>(
            view->layers().add(std::make_unique<CurrentLocationLayer>(
                &source, CurrentLocationStyle::withAccuracy(kPurple), mode,
                withController ? controller.get() : nullptr)));
    }
    LatLng centre() const { return view->camera().center(); }
    // Frames of 16 ms for `ms` milliseconds.
    void run(int ms) {
        // The last frame is cut to what remains, so the time adds up exactly: 200 ms are 12 frames
        // of 16 ms and one of 8.
        for (int passed = 0; passed < ms; passed += 16) {
            clock->advance(std::min(16, ms - passed));
        }
    }

    static constexpr LatLng kStart{-41.2865, 174.7762};
    static constexpr LatLng kFirst{-41.2901, 174.7790};
    static constexpr LatLng kSecond{-41.2933, 174.7811};

    // Members are destroyed in reverse order: the controller goes before the view it drives, and
    // the source outlives the view with its layers.
    HandFedPositionSource source;
    std::unique_ptr<MapView> view;
    SteppedFrameClock* clock = nullptr;
    std::unique_ptr<AnimatedMapController> controller;
};

TEST_F(CurrentLocationAlignmentTest, AlwaysMovesToEveryPositionIn200MsKeepingZoomAndRotation) {
    addLayer(AlignmentMode::always);
    source.feed(kFirst, 8.0, 45.0);
    clock->advance(100);
    EXPECT_NE(centre(), kFirst);
    EXPECT_NE(centre(), kStart);
    // 100 + 99 ms stop one millisecond short of the end. The last one has to land on the position
    // exactly, not just close to it.
    clock->advance(99);
    EXPECT_NE(centre(), kFirst);
    clock->advance(1);
    EXPECT_EQ(centre(), kFirst);
    EXPECT_EQ(view->camera().zoom(), 15.0);
    EXPECT_EQ(view->camera().rotation(), 30.0);
    EXPECT_FALSE(clock->running());

    source.feed(kSecond, 8.0, 45.0);
    run(200);
    EXPECT_EQ(centre(), kSecond);
    EXPECT_EQ(view->camera().rotation(), 30.0);
}

TEST_F(CurrentLocationAlignmentTest, PositionsFasterThanTheMoveStillEndOnTheLatest) {
    addLayer(AlignmentMode::always);
    source.feed(kFirst);
    run(100);
    // The first move is only half done here. The second needs its full 200 ms from this point, and
    // the first may not pull the camera back.
    source.feed(kSecond);
    run(200);
    EXPECT_EQ(centre(), kSecond);
}

TEST_F(CurrentLocationAlignmentTest, OnceMovesToTheFirstPositionOnly) {
    addLayer(AlignmentMode::once);
    source.feed(kFirst);
    run(200);
    EXPECT_EQ(centre(), kFirst);
    source.feed(kSecond);
    run(200);
    EXPECT_EQ(centre(), kFirst);
    EXPECT_FALSE(clock->running());
}

TEST_F(CurrentLocationAlignmentTest, OnceTakesTheLastKnownPositionWhenTheLayerIsMade) {
    // Set before the layer exists, so the layer has to ask for it when it is made. That uses up
    // the one move, and the position fed later no longer centres.
    source.setLastKnown(DevicePosition{.position = kFirst});
    CurrentLocationLayer* layer = addLayer(AlignmentMode::once);
    ASSERT_TRUE(layer->position());
    run(200);
    EXPECT_EQ(centre(), kFirst);
    source.feed(kSecond);
    run(200);
    EXPECT_EQ(centre(), kFirst);
}

TEST_F(CurrentLocationAlignmentTest, NeverLeavesTheCameraAlone) {
    addLayer(AlignmentMode::never);
    source.feed(kFirst);
    source.feed(kSecond);
    EXPECT_FALSE(clock->running());
    run(200);
    EXPECT_EQ(centre(), kStart);
}

TEST_F(CurrentLocationAlignmentTest, ModeChangesTakeEffectOnTheNextPosition) {
    CurrentLocationLayer* layer = addLayer(AlignmentMode::never);
    source.feed(kFirst);
    layer->setAlignmentMode(AlignmentMode::always);
    // A position is already known, but changing the mode alone starts no move.
    EXPECT_FALSE(clock->running());
    source.feed(kSecond);
    run(200);
    EXPECT_EQ(centre(), kSecond);

    // Back to once: the next position centres, the one after it does not.
    layer->setAlignmentMode(AlignmentMode::once);
    source.feed(kFirst);
    run(200);
    EXPECT_EQ(centre(), kFirst);
    // Setting the mode it already has does not arm the single move again, so kSecond leaves the
    // camera where it is.
    layer->setAlignmentMode(AlignmentMode::once);
    source.feed(kSecond);
    run(200);
    EXPECT_EQ(centre(), kFirst);

    layer->setAlignmentMode(AlignmentMode::never);
    source.feed(kSecond);
    run(200);
    EXPECT_EQ(centre(), kFirst);
}

TEST_F(CurrentLocationAlignmentTest, ADroppedPositionMovesNothing) {
    addLayer(AlignmentMode::always);
    source.feed(LatLng{kNan, 174.0});
    source.feed(LatLng{-41.0, 200.0});
    EXPECT_FALSE(clock->running());
    EXPECT_EQ(centre(), kStart);
}

TEST_F(CurrentLocationAlignmentTest, TheStationaryVariantNeverMovesAndDrawsNoCircle) {
    auto owned = CurrentLocationLayer::stationary(&source, kPurple, kLilac);
    CurrentLocationLayer* layer = owned.get();
    view->layers().add(std::move(owned));
    // Even with alignment switched on, the stationary layer leaves the view's camera alone.
    layer->setAlignmentMode(AlignmentMode::always);
    // 500 m are about 139 px at this zoom and latitude, so a circle, if drawn, would cover the
    // probe 40 px out at 180° below.
    source.feed(kFirst, 500.0, 0.0);
    run(300);
    EXPECT_EQ(centre(), kStart);
    EXPECT_FALSE(layer->style().accuracyColor);
    EXPECT_EQ(layer->style().markerColor, kPurple);
    EXPECT_EQ(layer->style().headingColor, kLilac);

    const MapCamera camera({kFirst}, 15, 30, QSizeF(400, 300));
    const QImage image = paintedOver(*layer, camera);
    const QPointF point = camera.screenPointFor(kFirst);
    EXPECT_EQ(at(image, point), kPurple);
    EXPECT_EQ(at(image, towards(point, 180, 40)), QColor(Qt::white));
    EXPECT_TRUE(wedgeShows(at(image, towards(point, 30, 26))));
}

TEST_F(CurrentLocationAlignmentTest, PositionsAfterTheControllerOrViewHaveGoneChangeNothing) {
    CurrentLocationLayer* layer = addLayer(AlignmentMode::always);
    // The clock was handed to the controller, so `clock` may not be used after this.
    controller.reset();
    source.feed(kFirst);
    EXPECT_EQ(layer->position()->position, kFirst);
    EXPECT_EQ(centre(), kStart);

    // QPointer turns null when its object is destroyed, which shows that the layer went with the
    // view. The feed after it must not reach the destroyed layer.
    const QPointer<CurrentLocationLayer> watched(layer);
    view.reset();
    EXPECT_FALSE(watched);
    source.feed(kSecond);
}

TEST_F(CurrentLocationAlignmentTest, ALayerOutlivesItsSource) {
    auto owned = std::make_unique<HandFedPositionSource>();
    // Fed before the layer exists, so the layer can only have this position from the source's last
    // known one. It keeps its own copy, which is still there to read and paint after the source is
    // gone.
    owned->feed(kFirst);
    CurrentLocationLayer layer(owned.get(), CurrentLocationStyle::withAccuracy(kPurple),
                               AlignmentMode::always, controller.get());
    owned.reset();
    EXPECT_EQ(layer.position()->position, kFirst);
    layer.setAlignmentMode(AlignmentMode::once);
    EXPECT_EQ(at(paintedOver(layer, MapCamera(kFirst, 15, 0, QSizeF(100, 100))), QPointF(50, 50)),
              kPurple);
}

}  // namespace
}  // namespace tarnwell::mapview
