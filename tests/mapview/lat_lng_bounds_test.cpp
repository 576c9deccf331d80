/*
 * Builds boxes from corners and points, and checks that their edges stay in order and within the
 * world as they grow.
 */
#include <gtest/gtest.h>

#include "mapview/lat_lng_bounds.h"

namespace tarnwell::mapview {
namespace {

TEST(LatLngBoundsTest, PutsReversedCornersInOrder) {
    const LatLngBounds bounds({10.0, 20.0}, {-5.0, -30.0});
    // The smaller latitude and longitude go to the south-west. The centre is the plain mean in
    // degrees: (10 - 5) / 2 = 2.5 and (20 - 30) / 2 = -5.
    EXPECT_EQ(bounds.southWest(), (LatLng{-5.0, -30.0}));
    EXPECT_EQ(bounds.northEast(), (LatLng{10.0, 20.0}));
    EXPECT_EQ(bounds.center(), (LatLng{2.5, -5.0}));
}

TEST(LatLngBoundsTest, ExtendsByPointsAndByBoxesWithinTheWorld) {
    LatLngBounds bounds({0.0, 0.0}, {1.0, 1.0});
    bounds.extend(LatLng{-2.0, 3.0});
    EXPECT_EQ(bounds, LatLngBounds({-2.0, 0.0}, {1.0, 3.0}));
    // 95 and -200 are held to 90 and -180 before they widen the box.
    bounds.extend(LatLngBounds({95.0, -200.0}, {0.0, 0.0}));
    EXPECT_EQ(bounds.southWest(), (LatLng{-2.0, -180.0}));
    EXPECT_EQ(bounds.northEast(), (LatLng{90.0, 3.0}));
    EXPECT_TRUE(bounds.contains({45.0, -100.0}));
    EXPECT_FALSE(bounds.contains({45.0, 4.0}));
}

TEST(LatLngBoundsTest, BoxOfPointsSpansTheirExtremes) {
    const LatLngBounds bounds =
        LatLngBounds::fromPoints({{-41.3, 174.7}, {-41.1, 174.9}, {-41.2, 174.8}});
    EXPECT_EQ(bounds, LatLngBounds({-41.3, 174.7}, {-41.1, 174.9}));
    EXPECT_FALSE(LatLngBounds({std::nan(""), 0.0}, {1.0, 1.0}).isFinite());
}

}  // namespace
}  // namespace tarnwell::mapview
