/*
 * Checks that line simplification keeps the shape within a tolerance, and that a path over a
 * million positions drops an unusable one and stores its simplified line for a zoom instead of
 * rebuilding it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mapview/map_camera.h"
#include "mapview/projected_path.h"

namespace tarnwell::mapview {
namespace {

TEST(ProjectedPathTest, SimplificationDropsWigglesWithinTheToleranceAndKeepsLargerBends) {
    std::vector<QPointF> wiggly;
    for (int i = 0; i <= 100; ++i) {
        wiggly.emplace_back(i, i % 2 ? 0.1 : -0.1);
    }
    // Odd points lie at 0.1 and the line between the two ends at -0.1, so each strays by 0.2,
    // under the 0.3 allowed, and only the ends remain.
    EXPECT_EQ(simplifiedLine(wiggly, 0.3), (std::vector<QPointF>{{0, -0.1}, {100, -0.1}}));

    std::vector<QPointF> bent = wiggly;
    bent[50] = {50, 5};
    const std::vector<QPointF> kept = simplifiedLine(bent, 0.3);
    EXPECT_NE(std::find(kept.begin(), kept.end(), QPointF(50, 5)), kept.end());
    EXPECT_LT(kept.size(), 10U);
}

TEST(ProjectedPathTest, AMillionVerticesComeDownToWhatAZoomCanShowAndAreKeptPerZoom) {
    std::vector<LatLng> positions;
    positions.reserve(1'000'000);
    for (int i = 0; i < 1'000'000; ++i) {
        // A fine spiral around Wellington, tighter than a pixel between neighbours at zoom 10.
        const double turn = i * 0.001;
        positions.push_back({-41.0 + 0.05 * std::sin(turn) * (1.0 + i * 1e-6),
                             174.0 + 0.05 * std::cos(turn) * (1.0 + i * 1e-6)});
    }
    positions[10] = {std::nan(""), 174.0};
    const ProjectedPath path(positions);
    EXPECT_EQ(path.size(), 999'999U);
    const std::vector<QPointF>& atTen = path.simplifiedFor(9.5, 0.3);
    EXPECT_LT(atTen.size(), 20'000U);
    // Compares addresses, not contents: zooms 9.5 and 10.0 must share one stored line, so a copy
    // or a rebuild elsewhere would fail here.
    EXPECT_EQ(&path.simplifiedFor(10.0, 0.3), &atTen);
    EXPECT_EQ(atTen.front(), path.points().front());
    EXPECT_EQ(atTen.back(), path.points().back());
}

}  // namespace
}  // namespace tarnwell::mapview
