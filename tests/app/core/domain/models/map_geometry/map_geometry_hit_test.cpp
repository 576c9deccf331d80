/*
 * Checks two things about map shapes read from GeoJSON-style text: the extent a shape spans, and
 * whether a tap box or a point hits it. The extent tests compare four numbers exactly. The hit
 * tests are tables of named rows, each holding a shape as text, a box or point, and the expected
 * answer, and one parameterised body runs per row. Tap cases go through the shared base type,
 * while the ring and line tables call the polygon ring and the line directly, so a failing tap can
 * be narrowed down to the rule beneath it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/domain/models/map_geometry/map_geometry.h"
#include "core/domain/models/map_geometry/map_line.h"
#include "core/domain/models/map_geometry/map_point.h"
#include "core/domain/models/map_geometry/map_polygon.h"

namespace tarnwell {
namespace {

// An extent over no positions has +infinity as its minimums and -infinity as its maximums, so
// taking the min and max with a real coordinate yields that coordinate.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The coordinates are pasted in unquoted, so they must be valid JSON by themselves. Positions in
// them run longitude first, the reverse of the MapPoint constructor.
std::shared_ptr<const MapGeometry> read(const std::string& type, const std::string& coordinates) {
    return MapGeometry::fromJson(
        Json::parse(R"({"type":")" + type + R"(","coordinates":)" + coordinates + "}"));
}

// Compares without a tolerance, so coordinates must come through unchanged. Infinities equal
// themselves here, but a NaN in the extent fails the check because NaN equals nothing.
void expectExtent(const GeometryExtent& extent, double minLat, double minLong, double maxLat,
                  double maxLong) {
    EXPECT_EQ(extent.minLat, minLat);
    EXPECT_EQ(extent.minLong, minLong);
    EXPECT_EQ(extent.maxLat, maxLat);
    EXPECT_EQ(extent.maxLong, maxLong);
}

// A box around the point, reaching the distance to each side.
GeometryExtent boxAround(double latitude, double longitude, double reach) {
    // The field order is minimum latitude, minimum longitude, maximum latitude, maximum longitude.
    // For example, boxAround(5, 11, 3) covers latitudes 2 to 8 and longitudes 8 to 14.
    return {latitude - reach, longitude - reach, latitude + reach, longitude + reach};
}

const char* kSquare = "[[[0.0,0.0],[10.0,0.0],[10.0,10.0],[0.0,10.0],[0.0,0.0]]]";
// Both rings are left open, unlike kSquare, which repeats its first position. The edge back to the
// first vertex must therefore be implied. The hole covers 4 to 6 on both axes.
const char* kSquareWithHole =
    "[[[0.0,0.0],[10.0,0.0],[10.0,10.0],[0.0,10.0]],[[4.0,4.0],[6.0,4.0],[6.0,6.0],[4.0,6.0]]]";

TEST(MapGeometryExtentTest, SpansThePositionsOfEachKind) {
    expectExtent(read("Point", "[174.5,-39.5]")->extent(), -39.5, 174.5, -39.5, 174.5);
    expectExtent(MapPoint(-39.5, 174.5).extent(), -39.5, 174.5, -39.5, 174.5);
    // Longitudes 1, -3, 4 and latitudes 5, 2, -1 give latitudes -1 to 5 and longitudes -3 to 4, so
    // the whole list counts and not just the first position.
    expectExtent(read("MultiPoint", "[[1.0,5.0],[-3.0,2.0],[4.0,-1.0]]")->extent(), -1, -3, 5, 4);
    // One segment gives its own extent; several lines their union.
    expectExtent(read("LineString", "[[174.2,-39.5],[174.4,-39.1]]")->extent(), -39.5, 174.2, -39.1,
                 174.4);
    // The first line spans latitudes 0 to 2 and longitudes 0 to 1, the second latitudes -1 to 3
    // and longitudes -5 to 2. The second contains the first, so the union equals it.
    expectExtent(
        read("MultiLineString", "[[[0.0,0.0],[1.0,2.0]],[[-5.0,1.0],[0.0,3.0],[2.0,-1.0]]]")
            ->extent(),
        -1, -5, 3, 2);
    // Holes take no part; a multipolygon spans all its polygons.
    expectExtent(read("Polygon", kSquareWithHole)->extent(), 0, 0, 10, 10);
    expectExtent(read("MultiPolygon",
                      std::string("[") + kSquare + ",[[[20.0,-5.0],[30.0,-5.0],[30.0,1.0]]]]")
                     ->extent(),
                 -5, 0, 10, 30);
}

TEST(MapGeometryExtentTest, IsEmptyForShapesWithoutPositions) {
    // One position makes no segment, so there is nothing to span, even though the position itself
    // is valid.
    expectExtent(read("LineString", "[[0.5,0.5]]")->extent(), kInf, kInf, -kInf, -kInf);
    expectExtent(read("MultiLineString", "[null,[]]")->extent(), kInf, kInf, -kInf, -kInf);
    // The only position holds a text and is skipped, which leaves an outer ring with no vertices.
    expectExtent(read("Polygon", R"([[[1,"a"]]])")->extent(), kInf, kInf, -kInf, -kInf);
    expectExtent(MapPolygon({}).extent(), kInf, kInf, -kInf, -kInf);
}

TEST(MapGeometryExtentTest, IgnoresCoordinatesThatAreNotNumbers) {
    // A NaN drops just that one number, not its point: the first end still gives longitude 3 and
    // the second still gives latitude 2.
    const MapLineSegment segment(MapPoint(kNaN, 3), MapPoint(2, kNaN));
    expectExtent(segment.extent(), 2, 3, 2, 3);
    // The point's own position (0, 0) takes no part once it has a list; otherwise the minimums
    // would be 0 instead of 4 and 1.
    const MapPoint points(0, 0, std::vector<MapPoint>{MapPoint(kNaN, 1), MapPoint(4, 2)});
    expectExtent(points.extent(), 4, 1, 4, 2);
}

TEST(GeometryExtentTest, ToBoundsRunsFromTheSouthWestToTheNorthEastCorner) {
    const mapview::LatLngBounds bounds = GeometryExtent{-39.6, 174.1, -39.2, 174.9}.toBounds();
    EXPECT_EQ(bounds.southWest(), (mapview::LatLng{-39.6, 174.1}));
    EXPECT_EQ(bounds.northEast(), (mapview::LatLng{-39.2, 174.9}));
    // A single point gives bounds of zero size, with both corners on the point; no margin is
    // added.
    const mapview::LatLngBounds point = MapPoint(-39.5, 174.5).extent().toBounds();
    EXPECT_EQ(point.southWest(), point.northEast());
}

struct HitCase {
    const char* name;
    const char* type;
    const char* coordinates;
    GeometryExtent box;
    bool hit;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const HitCase& c, std::ostream* stream) {
    *stream << c.name;
}

class MapGeometryIntersectTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(MapGeometryIntersectTest, AnswersTheTapTestOfItsKind) {
    EXPECT_EQ(read(GetParam().type, GetParam().coordinates)->isIntersect(GetParam().box),
              GetParam().hit);
}

// Points count on the edges and corners of the box. Polygons are judged by the box centre alone:
// boxAround(5, 11, 3) overlaps the square up to longitude 10, but its centre at 11 lies outside,
// so it misses. Lines are judged by the distance from the box centre, with half the box height as
// the limit: {-0.5, 4, 1.5, 6} has its centre 0.5 from the line and a limit of 1, a hit; {0.2, 4,
// 2.4, 6} has 1.3 against 1.1, a miss.
const HitCase kHits[] = {
    {"PointInside", "Point", "[174.5,-39.5]", {-40, 174, -39, 175}, true},
    {"PointOnAnEdge", "Point", "[174.0,-39.5]", {-40, 174, -39, 175}, true},
    {"PointOnACorner", "Point", "[175.0,-39.0]", {-40, 174, -39, 175}, true},
    {"PointJustOutside", "Point", "[175.0000001,-39.5]", {-40, 174, -39, 175}, false},
    {"PointInAZeroSizeBoxOnIt", "Point", "[174.5,-39.5]", {-39.5, 174.5, -39.5, 174.5}, true},
    {"MultipointByItsLastPosition",
     "MultiPoint",
     "[[0.0,0.0],[174.5,-39.5]]",
     {-40, 174, -39, 175},
     true},
    {"MultipointMissed", "MultiPoint", "[[0.0,0.0],[1.0,1.0]]", {-40, 174, -39, 175}, false},
    {"PolygonCentreInside", "Polygon", kSquare, boxAround(5, 5, 1), true},
    {"PolygonOverlappedButCentreOutside", "Polygon", kSquare, boxAround(5, 11, 3), false},
    {"PolygonCoveringTheCentreOfAHugeBox", "Polygon", kSquare, boxAround(5, 5, 80), true},
    {"PolygonCentreInTheHole", "Polygon", kSquareWithHole, boxAround(5, 5, 0.5), false},
    {"PolygonCentreBesideTheHole", "Polygon", kSquareWithHole, boxAround(2, 2, 0.5), true},
    {"MultipolygonByItsSecondPolygon", "MultiPolygon",
     "[[[[0.0,0.0],[1.0,0.0],[1.0,1.0],[0.0,1.0]]],[[[20.0,20.0],[30.0,20.0],[30.0,30.0],[20.0,30."
     "0]]]]",
     boxAround(25, 25, 1), true},
    {"LineWithinHalfTheBoxHeight", "LineString", "[[0.0,0.0],[10.0,0.0]]", {-0.5, 4, 1.5, 6}, true},
    {"LineBeyondHalfTheBoxHeight", "LineString", "[[0.0,0.0],[10.0,0.0]]", {0.2, 4, 2.4, 6}, false},
    // The width plays no part: the same centre and height with any width give the same answer.
    {"LineWithAVeryWideBox", "LineString", "[[0.0,0.0],[10.0,0.0]]", {0.2, -500, 2.4, 510}, false},
    {"LineOfAMultiLineStringsSecondMember", "MultiLineString",
     "[[[50.0,50.0],[51.0,50.0]],[[0.0,0.0],[0.0,10.0]]]", boxAround(5, 0.3, 0.5), true},
};

// The row name becomes part of the test name, so names must be unique within the table and use
// only characters GoogleTest accepts, hence the run-together words.
INSTANTIATE_TEST_SUITE_P(Kinds, MapGeometryIntersectTest, ::testing::ValuesIn(kHits),
                         [](const auto& info) { return std::string(info.param.name); });

struct InsideCase {
    const char* name;
    const char* rings;
    double latitude;
    double longitude;
    bool inside;
};

void PrintTo(const InsideCase& c, std::ostream* stream) {
    *stream << c.name;
}

class MapPolygonRingInsideTest : public ::testing::TestWithParam<InsideCase> {};

TEST_P(MapPolygonRingInsideTest, AppliesTheEvenOddRule) {
    // Takes the whole ring list: the first ring is the outer one and the rest are holes. No
    // geometry type is involved.
    const MapPolygonRing ring = MapPolygonRing::fromCoordinates(Json::parse(GetParam().rings));
    EXPECT_EQ(ring.isPointInside(MapPoint(GetParam().latitude, GetParam().longitude)),
              GetParam().inside);
}

// Its west and east vertices both lie at latitude 5, the latitude the diamond cases test, so a
// line drawn along that latitude runs exactly through vertices.
const char* kDiamond = "[[[5.0,0.0],[10.0,5.0],[5.0,10.0],[0.0,5.0]]]";

// Under the even-odd rule a vertex level with the point must count for one of its two edges, not
// both. From (5, 5) in the diamond, going east meets one vertex: one crossing is odd, so inside;
// two would be even, so outside. From longitude -0.5 the same line meets the west and the east
// vertex, two crossings, so outside. The notched ring adds an edge that lies along the tested
// latitude.
const InsideCase kInsides[] = {
    {"SquareHoldsItsCentre", kSquare, 5, 5, true},
    {"SquareOpenHoldsItsCentre", "[[[0.0,0.0],[10.0,0.0],[10.0,10.0],[0.0,10.0]]]", 5, 5, true},
    {"SquareLeavesAPointWestOfIt", kSquare, 5, -1, false},
    {"SquareLeavesAPointEastOfIt", kSquare, 5, 11, false},
    {"SquareLeavesAPointNorthOfIt", kSquare, 11, 5, false},
    {"HoleExcludesItsInside", kSquareWithHole, 5, 5, false},
    {"HoleLeavesTheRestInside", kSquareWithHole, 8, 8, true},
    // Mended: a vertex at the point's latitude once counted both its edges, so these were out.
    {"DiamondHoldsAPointLevelWithTwoVertices", kDiamond, 5, 5, true},
    {"DiamondHoldsAPointNearItsWestVertex", kDiamond, 5, 0.5, true},
    {"DiamondLeavesAPointWestOfItsWestVertex", kDiamond, 5, -0.5, false},
    {"NotchedRingHoldsAPointLevelWithItsNotch",
     "[[[0.0,0.0],[10.0,0.0],[5.0,5.0],[8.0,5.0],[10.0,10.0],[0.0,10.0]]]", 5, 2, true},
    {"EmptyOuterRingHoldsNothing", R"([["x"]])", 0, 0, false},
    {"NaNIsNeverInside", kSquare, kNaN, 5, false},
};

INSTANTIATE_TEST_SUITE_P(Rings, MapPolygonRingInsideTest, ::testing::ValuesIn(kInsides),
                         [](const auto& info) { return std::string(info.param.name); });

struct NearCase {
    const char* name;
    const char* positions;
    double latitude;
    double longitude;
    // The full width of the band around a segment; a point may be at most half of it away.
    double tolerance;
    bool near;
};

void PrintTo(const NearCase& c, std::ostream* stream) {
    *stream << c.name;
}

class MapLineNearTest : public ::testing::TestWithParam<NearCase> {};

TEST_P(MapLineNearTest, HoldsWithinHalfTheToleranceOfASegment) {
    // A LineString reads as a MapLine, so the cast succeeds; it is needed because isPointNear is
    // called on the line type.
    const auto line =
        std::dynamic_pointer_cast<const MapLine>(read("LineString", GetParam().positions));
    EXPECT_EQ(line->isPointNear(MapPoint(GetParam().latitude, GetParam().longitude),
                                GetParam().tolerance),
              GetParam().near);
}

const NearCase kNears[] = {
    {"EastWestSegmentInsideTheBand", "[[0.0,0.0],[10.0,0.0]]", 0.9, 5, 2, true},
    {"EastWestSegmentOutsideTheBand", "[[0.0,0.0],[10.0,0.0]]", 1.1, 5, 2, false},
    {"NorthSouthSegmentInsideTheBand", "[[0.0,0.0],[0.0,10.0]]", 5, -0.9, 2, true},
    {"NorthSouthSegmentOutsideTheBand", "[[0.0,0.0],[0.0,10.0]]", 5, 1.1, 2, false},
    // Mended: the corridor of a south-west to north-east segment had no width, so these missed.
    {"PointOnADiagonalSegment", "[[0.0,0.0],[10.0,10.0]]", 5, 5, 2, true},
    {"PointBesideADiagonalSegment", "[[0.0,0.0],[10.0,10.0]]", 5, 4, 2, true},
    {"PointFarFromADiagonalSegment", "[[0.0,0.0],[10.0,10.0]]", 5, 3, 2, false},
    {"PointPastTheEndOfASegment", "[[0.0,0.0],[10.0,0.0]]", 0, 10.9, 2, true},
    {"PointFarPastTheEndOfASegment", "[[0.0,0.0],[10.0,0.0]]", 0, 11.5, 2, false},
    {"ZeroLengthSegment", "[[3.0,3.0],[3.0,3.0]]", 3.5, 3, 2, true},
    {"NaNIsNeverNear", "[[0.0,0.0],[10.0,0.0]]", kNaN, 5, 2, false},
    {"NaNToleranceIsNeverNear", "[[0.0,0.0],[10.0,0.0]]", 0, 5, kNaN, false},
};

INSTANTIATE_TEST_SUITE_P(Segments, MapLineNearTest, ::testing::ValuesIn(kNears),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarnwell
