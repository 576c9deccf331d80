/*
 * Fits cameras to lat/lng boxes and checks the result by projecting each box back to the screen
 * and comparing it with the room its padding leaves. The parameterised test does this for boxes of
 * different shapes, paddings and rotations. The single tests cover the zoom limits, padding that
 * uses up the view, and input without a usable size or number.
 */
#include <gtest/gtest.h>

#include <QRectF>
#include <algorithm>
#include <string>

#include "mapview/camera_fit.h"

namespace tarnwell::mapview {
namespace {

const QSizeF kFitViewSize(1000, 500);

// The screen box of the bounds' four corners under a camera.
QRectF screenBoxOf(const LatLngBounds& bounds, const MapCamera& camera) {
    // The start values lie far beyond the screen, so the first corner replaces them. Two opposite
    // corners would not do: on a turned map they no longer span the box.
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (const LatLng corner :
         {bounds.southWest(), bounds.northEast(), LatLng{bounds.south(), bounds.east()},
          LatLng{bounds.north(), bounds.west()}}) {
        const QPointF point = camera.screenPointFor(corner);
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
        bottom = std::max(bottom, point.y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

struct FitCase {
    std::string name;
    LatLngBounds bounds;
    QMarginsF padding;
    double rotation;
};

class CameraFitTouchesTest : public ::testing::TestWithParam<FitCase> {};

// The box fills the padded area in one direction, lies inside it in the other, and is centred.
TEST_P(CameraFitTouchesTest, BoxFillsThePaddedAreaAndSitsInItsMiddle) {
    const FitCase& fitCase = GetParam();
    const MapCamera camera({10.0, 10.0}, 5, fitCase.rotation, kFitViewSize);
    const std::optional<MapCamera> fitted =
        CameraFit{.bounds = fitCase.bounds, .padding = fitCase.padding}.fit(camera);
    ASSERT_TRUE(fitted.has_value());
    EXPECT_EQ(fitted->rotation(), fitCase.rotation);
    EXPECT_NE(std::floor(fitted->zoom()), fitted->zoom()) << "not rounded to a whole level";
    // Subtracting margins moves each edge inwards: with 200 px at the bottom the room is 1000 x
    // 300 and its middle (500, 150), not the view's (500, 250).
    const QRectF room = QRectF(QPointF(0, 0), kFitViewSize) - fitCase.padding;
    const QRectF box = screenBoxOf(fitCase.bounds, *fitted);
    const bool fillsWidth = std::abs(box.width() - room.width()) < 1e-6;
    const bool fillsHeight = std::abs(box.height() - room.height()) < 1e-6;
    EXPECT_TRUE(fillsWidth || fillsHeight) << box.width() << " x " << box.height();
    EXPECT_LE(box.width(), room.width() + 1e-6);
    EXPECT_LE(box.height(), room.height() + 1e-6);
    EXPECT_NEAR(box.center().x(), room.center().x(), 1e-6);
    EXPECT_NEAR(box.center().y(), room.center().y(), 1e-6);
}

// The wide box is about ten times as wide as high, so the width limits it in this 2:1 view; the
// tall one is limited by the height. Turned by 45°, the wide box becomes about as high as wide on
// screen, and the height limits it.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CameraFitTouchesTest,
    ::testing::Values(FitCase{"wide", LatLngBounds({-1.0, -10.0}, {1.0, 10.0}), QMarginsF(), 0},
                      FitCase{"tall", LatLngBounds({-20.0, -1.0}, {20.0, 1.0}), QMarginsF(), 0},
                      FitCase{"padded", LatLngBounds({-41.3, 174.7}, {-41.1, 174.9}),
                              QMarginsF(48, 48, 48, 48), 0},
                      FitCase{"bottomBand", LatLngBounds({-41.3, 174.7}, {-41.1, 174.9}),
                              QMarginsF(0, 0, 0, 200), 0},
                      FitCase{"turned", LatLngBounds({-1.0, -10.0}, {1.0, 10.0}), QMarginsF(), 45}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST(CameraFitTest, APointLandsAtTheMaximumZoom) {
    const LatLng point{-41.2, 174.8};
    // A single point has no extent to fill the room with, so only maxZoom bounds the zoom.
    const std::optional<MapCamera> fitted =
        CameraFit{.bounds = LatLngBounds(point, point), .maxZoom = 24}.fit(
            MapCamera({0.0, 0.0}, 3, 0, kFitViewSize));
    ASSERT_TRUE(fitted.has_value());
    EXPECT_EQ(fitted->zoom(), 24);
    EXPECT_NEAR(fitted->center().latitude, point.latitude, 1e-9);
    EXPECT_NEAR(fitted->center().longitude, point.longitude, 1e-9);
}

TEST(CameraFitTest, AMaximumOfTheCurrentZoomZoomsOutButNeverIn) {
    const MapCamera camera({0.0, 0.0}, 12, 0, kFitViewSize);
    // At zoom 12 a degree is about 2900 px. The small box takes about 6 px and would fit much
    // closer in, so the limit holds it; the large one takes about 29000 px and has to zoom out.
    const CameraFit small{.bounds = LatLngBounds({-0.001, -0.001}, {0.001, 0.001}),
                          .maxZoom = camera.zoom()};
    const CameraFit large{.bounds = LatLngBounds({-5.0, -5.0}, {5.0, 5.0}),
                          .maxZoom = camera.zoom()};
    EXPECT_EQ(small.fit(camera)->zoom(), 12);
    EXPECT_LT(large.fit(camera)->zoom(), 12);
}

TEST(CameraFitTest, APaddedAreaWithoutRoomGivesTheMinimumZoom) {
    const MapCamera camera({0.0, 0.0}, 12, 0, kFitViewSize);
    const LatLngBounds box({-1.0, -1.0}, {1.0, 1.0});
    // 600 + 600 px exceed the 1000 px width, while 250 + 250 px leave exactly nothing of the 500
    // px height; both count as no room.
    const CameraFit tooWide{.bounds = box, .padding = QMarginsF(600, 0, 600, 0), .minZoom = 2};
    const CameraFit tooTall{.bounds = box, .padding = QMarginsF(0, 250, 0, 250)};
    EXPECT_EQ(tooWide.fit(camera)->zoom(), 2);
    EXPECT_EQ(tooTall.fit(camera)->zoom(), 0);
}

TEST(CameraFitTest, AViewWithoutSizeKeepsItsCameraAndNonFiniteNumbersAreRefused) {
    // A default QSizeF is invalid, with both sides at -1. fit() answers it with the unchanged
    // camera; the empty optional is for non-finite bounds, padding or camera values.
    const MapCamera unsized({5.0, 5.0}, 7, 0, QSizeF());
    const LatLngBounds box({-1.0, -1.0}, {1.0, 1.0});
    EXPECT_EQ(CameraFit{.bounds = box}.fit(unsized), unsized);
    const MapCamera camera({5.0, 5.0}, 7, 0, kFitViewSize);
    const CameraFit nanBounds{.bounds = LatLngBounds({NAN, 0.0}, {1.0, 1.0})};
    const CameraFit infinitePadding{.bounds = box, .padding = QMarginsF(INFINITY, 0, 0, 0)};
    EXPECT_FALSE(nanBounds.fit(camera).has_value());
    EXPECT_FALSE(infinitePadding.fit(camera).has_value());
    EXPECT_FALSE(CameraFit{.bounds = box}.fit(camera.withZoom(NAN)).has_value());
}

}  // namespace
}  // namespace tarnwell::mapview
