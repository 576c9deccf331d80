/*
 * Checks the camera's Web Mercator arithmetic: positions to screen points and back, rotation,
 * visible bounds, ground resolution and the latitude limit. Expected values come from known points
 * of the projection or from formulas worked out here, so an error shared by both directions of the
 * camera's conversion still shows up. Most tests use a 1280 x 720 view, whose middle (640, 360) is
 * where the camera's centre must land.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "mapview/map_camera.h"

namespace tarnwell::mapview {
namespace {

// In degrees of latitude this is about 0.1 mm on the ground.
constexpr double kDegreeTolerance = 1e-9;
const QSizeF kHdSize(1280, 720);

// The latitude at `pixels` north of the equator, from the inverse Mercator formula.
double latitudeAtPixelsNorth(double pixels, double zoom) {
    // The world is 256 px wide at zoom 0 and doubles with each level. At zoom 3 it is 2048 px, so
    // 360 px north is 1.1045 in Mercator units, or about 53.3°.
    const double worldSize = 256.0 * std::exp2(zoom);
    const double mercator = 2.0 * std::numbers::pi * pixels / worldSize;
    return (2.0 * std::atan(std::exp(mercator)) - std::numbers::pi / 2.0) * 180.0
           / std::numbers::pi;
}

struct RoundTrip {
    double zoom;
    double rotation;
};

class MapCameraRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(MapCameraRoundTripTest, PositionsAndScreenPointsConvertBothWays) {
    const MapCamera camera({-41.2865, 174.7762}, GetParam().zoom, GetParam().rotation, kHdSize);
    // Points near the middle: at the lowest zooms the view is larger than the world.
    for (const QPointF point : {QPointF(600, 340), QPointF(700, 400), QPointF(640.5, 360.25)}) {
        const LatLng position = camera.positionFor(point);
        const QPointF back = camera.screenPointFor(position);
        // The tolerance allows for rounding: at zoom 28 the world is about 6.9e10 px wide, where
        // neighbouring doubles lie nearly 1e-5 px apart.
        EXPECT_NEAR(back.x(), point.x(), 1e-4);
        EXPECT_NEAR(back.y(), point.y(), 1e-4);
    }
    for (const LatLng position :
         {LatLng{-41.2865, 174.7762}, LatLng{-41.29, 174.78}, LatLng{-40.0, 170.0}}) {
        const LatLng back = camera.positionFor(camera.screenPointFor(position));
        EXPECT_NEAR(back.latitude, position.latitude, kDegreeTolerance);
        EXPECT_NEAR(back.longitude, position.longitude, kDegreeTolerance);
    }
    const QPointF middle = camera.screenPointFor(camera.center());
    EXPECT_NEAR(middle.x(), 640.0, 1e-6);
    EXPECT_NEAR(middle.y(), 360.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(ZoomsAndRotations, MapCameraRoundTripTest,
                         ::testing::Values(RoundTrip{0, 0}, RoundTrip{0, 30}, RoundTrip{1.5, -90},
                                           RoundTrip{1.5, 180}, RoundTrip{12.3, 0},
                                           RoundTrip{12.3, 30}, RoundTrip{24, -90},
                                           RoundTrip{24, 180}, RoundTrip{28, 0}, RoundTrip{28, 30},
                                           RoundTrip{28, -90}, RoundTrip{28, 180}));

TEST(MapCameraTest, TheOriginAtZoomZeroIsTheMiddleOfTheWorldTile) {
    const QPointF pixel = MapCamera::projectAtZoom({0.0, 0.0}, 0.0);
    EXPECT_DOUBLE_EQ(pixel.x(), 128.0);
    EXPECT_DOUBLE_EQ(pixel.y(), 128.0);
    // World pixels count from the north-west corner, with y growing southwards, so the highest
    // latitude at -180° is the origin at whatever zoom.
    const QPointF corner = MapCamera::projectAtZoom({MapCamera::kMaxLatitude, -180.0}, 1.0);
    EXPECT_NEAR(corner.x(), 0.0, 1e-9);
    EXPECT_NEAR(corner.y(), 0.0, 1e-6);
}

TEST(MapCameraTest, PositiveRotationTurnsTheMapClockwise) {
    const MapCamera camera({0.0, 0.0}, 4, 90, kHdSize);
    // A quarter turn clockwise takes east from the right of the middle to straight below it, so x
    // stays at 640 and y grows.
    const QPointF east = camera.screenPointFor({0.0, 1.0});
    EXPECT_NEAR(east.x(), 640.0, 1e-6);
    EXPECT_GT(east.y(), 360.0);
}

TEST(MapCameraTest, VisibleBoundsHoldTheFourTurnedCorners) {
    const double zoom = 3.0;
    // 8 is 2 to the power of the zoom, 3. A pixel is then 0.17578125°, and half the view's width
    // of 640 px spans 112.5°.
    const double degreesPerPixel = 360.0 / (256.0 * 8.0);
    const LatLngBounds upright = MapCamera({0.0, 0.0}, zoom, 0, kHdSize).visibleBounds();
    EXPECT_NEAR(upright.east(), 640 * degreesPerPixel, kDegreeTolerance);
    EXPECT_NEAR(upright.west(), -640 * degreesPerPixel, kDegreeTolerance);
    EXPECT_NEAR(upright.north(), latitudeAtPixelsNorth(360, zoom), kDegreeTolerance);
    EXPECT_NEAR(upright.south(), -latitudeAtPixelsNorth(360, zoom), kDegreeTolerance);

    const LatLngBounds turned = MapCamera({0.0, 0.0}, zoom, 90, kHdSize).visibleBounds();
    // After a quarter turn the view's height spans the longitudes and its width the latitudes, so
    // 360 and 640 change places.
    EXPECT_NEAR(turned.east(), 360 * degreesPerPixel, kDegreeTolerance);
    EXPECT_NEAR(turned.west(), -360 * degreesPerPixel, kDegreeTolerance);
    EXPECT_NEAR(turned.north(), latitudeAtPixelsNorth(640, zoom), kDegreeTolerance);
    EXPECT_NEAR(turned.south(), -latitudeAtPixelsNorth(640, zoom), kDegreeTolerance);
}

TEST(MapCameraTest, MetersPerPixelShrinkWithLatitudeAndZoom) {
    const MapCamera camera({0.0, 0.0}, 0, 0, kHdSize);
    EXPECT_NEAR(camera.metersPerPixel(0.0), 156543.03392804097, 1e-6);
    // The scale shrinks with the cosine of the latitude, which is 0.5 at 60°, and halves with each
    // zoom level: 2^10 = 1024.
    EXPECT_NEAR(camera.metersPerPixel(60.0), 156543.03392804097 / 2.0, 1e-6);
    EXPECT_NEAR(camera.withZoom(10).metersPerPixel(0.0), 156543.03392804097 / 1024.0, 1e-9);
}

TEST(MapCameraTest, HoldsLatitudesWithinTheMercatorLimit) {
    // The constructor clamps the latitude on both sides and leaves the longitude as it is.
    EXPECT_EQ(MapCamera({89.0, 10.0}, 2, 0, kHdSize).center(),
              (LatLng{MapCamera::kMaxLatitude, 10.0}));
    EXPECT_EQ(MapCamera({-90.0, 10.0}, 2, 0, kHdSize).center(),
              (LatLng{-MapCamera::kMaxLatitude, 10.0}));
}

TEST(MapCameraTest, KeepsAPositionUnderAPointOfTheView) {
    // withPositionAt() comes last because the centre it finds holds for the zoom it is called at.
    const MapCamera camera = MapCamera({-41.0, 174.0}, 13, 30, kHdSize)
                                 .withZoom(15.5)
                                 .withPositionAt({-41.01, 174.02}, QPointF(100, 650));
    const QPointF point = camera.screenPointFor({-41.01, 174.02});
    EXPECT_NEAR(point.x(), 100.0, 1e-6);
    EXPECT_NEAR(point.y(), 650.0, 1e-6);
    EXPECT_FALSE(MapCamera::isFinite({std::nan(""), 0.0}, 1, 0));
    EXPECT_FALSE(MapCamera::isFinite({0.0, 0.0}, INFINITY, 0));
    // Only finiteness is checked, not the range, so a rotation of two full turns backwards passes.
    EXPECT_TRUE(MapCamera::isFinite({0.0, 0.0}, 1, -720));
}

}  // namespace
}  // namespace tarnwell::mapview
