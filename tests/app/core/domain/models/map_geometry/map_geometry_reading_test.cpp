/*
 * Checks how geometry JSON becomes points, lines and polygons, and which input is refused. Shapes
 * are compared by flattening them into a short text, so a table row needs just the JSON and the
 * expected text. A second table lists input that must fail and which of two errors it must raise.
 * The remaining tests cover the entry points of the polygon and line types, reading from the
 * server's geometry object, very large and very deep input, and the text and JSON forms of a
 * point.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/domain/models/map_geometry/map_geometry.h"
#include "core/domain/models/map_geometry/map_line.h"
#include "core/domain/models/map_geometry/map_point.h"
#include "core/domain/models/map_geometry/map_polygon.h"
#include "core/error/exception.h"
#include "core/error/json_type_error.h"
#include "quillmere/src/core/decimal_text.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

// Whole numbers keep a ".0", so the expected texts read 174.0 even where the JSON says 174.
std::string number(double value) {
    return quillmere::decimalText(value).toStdString();
}

// Writes latitude first, so the JSON position [174.5,-39.5] appears as (-39.5 174.5).
std::string pointText(const MapPoint& point) {
    return "(" + number(point.latitude()) + " " + number(point.longitude()) + ")";
}

// A shape written out with what a layer draws from it: kinds, lists, and lat/lon pairs.
std::string describe(const MapGeometry& geometry) {
    // The kinds are tried in turn by their runtime type, because the caller holds just the base
    // type.
    if (const auto* point = dynamic_cast<const MapPoint*>(&geometry)) {
        std::string text = "point " + pointText(*point) + " [";
        // value() throws when a point has no list, so describe suits points read from a geometry
        // and not ones built from two numbers.
        for (const MapPoint& listed : point->points().value()) {
            // The "!" marks a listed point that carries a list of its own. No expected text
            // contains one, so such nesting fails the comparison.
            text += pointText(listed) + (listed.points() ? "!" : "");
        }
        return text + "]";
    }
    if (const auto* line = dynamic_cast<const MapLine*>(&geometry)) {
        std::string text = "line";
        for (const std::vector<MapLineSegment>& segments : line->lines()) {
            text += " [";
            for (const MapLineSegment& segment : segments) {
                // Both ends of a segment are written, so a vertex shared by two segments appears
                // twice: three positions in one line give (0.0 0.0)(1.0 1.0)(1.0 1.0)(0.0 2.0).
                text += pointText(segment.points().front()) + pointText(segment.points().back());
            }
            text += "]";
        }
        return text;
    }
    std::string text = "polygon";
    // The reference cast throws std::bad_cast for a shape that is none of the three kinds, rather
    // than describing it wrongly.
    for (const MapPolygonRing& ring : dynamic_cast<const MapPolygon&>(geometry).polygons()) {
        // Rings are written as vertex counts. A dropped vertex shows up, but a wrong coordinate
        // does not; the extent and inside tests look at those.
        text += " [" + std::to_string(ring.outer().size());
        for (const MapPolygonRing::Ring& hole : ring.holes()) {
            text += " hole " + std::to_string(hole.size());
        }
        text += "]";
    }
    return text;
}

struct Reading {
    const char* name;
    const char* json;
    const char* shape;
};

void PrintTo(const Reading& c, std::ostream* stream) {
    *stream << c.name;
}

class MapGeometryReadingTest : public ::testing::TestWithParam<Reading> {};

// The type and the coordinates both come from the row, so letter case in the type name is tested
// as well.
TEST_P(MapGeometryReadingTest, ReadsTheShapeOfEachGeometryType) {
    const auto geometry = MapGeometry::fromJson(Json::parse(GetParam().json));
    EXPECT_EQ(describe(*geometry), GetParam().shape);
}

// A LineString yields one line per segment, while a MultiLineString member yields one line holding
// all its segments; null or one-position members stay as empty lines, which keeps the line count
// equal to the member count. Rings are lenient: from [0.0,0.0], ["1.0",2.0], [3.0], "x", [4.0,4.0]
// two vertices remain. A repeated closing position counts, so a closed triangle has size 4. Null
// polygons and holes left without vertices disappear.
const Reading kReadings[] = {
    {"PointListsItselfOnceAsAPlainPoint", R"({"type":"Point","coordinates":[174.5,-39.5]})",
     "point (-39.5 174.5) [(-39.5 174.5)]"},
    {"PointTakesWholeNumbers", R"({"type":"Point","coordinates":[174,-39]})",
     "point (-39.0 174.0) [(-39.0 174.0)]"},
    {"PointIgnoresAnAltitude", R"({"type":"Point","coordinates":[174.5,-39.5,12.0]})",
     "point (-39.5 174.5) [(-39.5 174.5)]"},
    {"MultipointTakesItsFirstPositionAndListsAll",
     R"({"type":"MultiPoint","coordinates":[[1.5,2.5],[3.5,4.5]]})",
     "point (2.5 1.5) [(2.5 1.5)(4.5 3.5)]"},
    {"LineStringOfThreePositionsGivesTwoLinesOfOneSegment",
     R"({"type":"LineString","coordinates":[[0.0,0.0],[1.0,1.0],[2.0,0.0]]})",
     "line [(0.0 0.0)(1.0 1.0)] [(1.0 1.0)(0.0 2.0)]"},
    {"LineStringOfOnePositionGivesNoLines", R"({"type":"LineString","coordinates":[[0.5,0.5]]})",
     "line"},
    // Mended: whole numbers, which GeoJSON does not tell from reals, no longer fail a line.
    {"LineTakesWholeNumbers", R"({"type":"LineString","coordinates":[[174,-39],[175,-40]]})",
     "line [(-39.0 174.0)(-40.0 175.0)]"},
    {"MultiLineStringGivesOneLineOfAllSegmentsPerMember",
     R"({"type":"MultiLineString","coordinates":[[[0.0,0.0],[1.0,1.0],[2.0,0.0]]]})",
     "line [(0.0 0.0)(1.0 1.0)(1.0 1.0)(0.0 2.0)]"},
    {"MultiLineStringKeepsEmptyLinesForNullAndShortMembers",
     R"({"type":"multilinestring","coordinates":[null,[[1.0,1.0]],[[0.0,0.0],[1.0,0.0]]]})",
     "line [] [] [(0.0 0.0)(0.0 1.0)]"},
    {"PolygonWithAHole",
     R"({"type":"Polygon","coordinates":[[[0.0,0.0],[4.0,0.0],[4.0,4.0],[0.0,0.0]],
        [[1.0,1.0],[2.0,1.0],[2.0,2.0]]]})",
     "polygon [4 hole 3]"},
    // Mended: whole numbers and a position's altitude no longer drop vertices from a ring.
    {"RingTakesWholeNumbersAndTheFirstTwoNumbersOfAPosition",
     R"({"type":"Polygon","coordinates":[[[0,0],[4.0,0.0,9.0],[4,4]]]})", "polygon [3]"},
    {"RingSkipsTextsAndShortPositions",
     R"({"type":"Polygon","coordinates":[[[0.0,0.0],["1.0",2.0],[3.0],"x",[4.0,4.0]]]})",
     "polygon [2]"},
    {"HoleWithoutPositionsIsDroppedAndNonListPositionsSkipped",
     R"({"type":"Polygon","coordinates":[[[0.0,0.0],[1.0,0.0]],[5,null,["a","b"]],[7,[0.5,0.5]]]})",
     "polygon [2 hole 1]"},
    {"MultiPolygonSkipsNullMembers",
     R"({"type":"MultiPolygon","coordinates":[[[[0.0,0.0],[1.0,0.0],[1.0,1.0]]],null,
        [[[5.0,5.0],[6.0,5.0],[6.0,6.0],[5.0,5.0]]]]})",
     "polygon [3] [4]"},
    {"LowerCaseMultiPolygonIsAMultipolygonHere",
     R"({"type":"multipolygon","coordinates":[[[[0.0,0.0],[1.0,0.0],[1.0,1.0]]],
        [[[5.0,5.0],[6.0,5.0],[6.0,6.0]]]]})",
     "polygon [3] [3]"},
};

INSTANTIATE_TEST_SUITE_P(Types, MapGeometryReadingTest, ::testing::ValuesIn(kReadings),
                         [](const auto& info) { return std::string(info.param.name); });

struct Failure {
    const char* name;
    const char* json;
    bool unsupported;  // the system's "Unsupported geometry type", else a type error
};

void PrintTo(const Failure& c, std::ostream* stream) {
    *stream << c.name;
}

class MapGeometryReadFailureTest : public ::testing::TestWithParam<Failure> {};

TEST_P(MapGeometryReadFailureTest, FailsWithTheErrorOfTheFaultAndBuildsNothing) {
    const Json json = Json::parse(GetParam().json);
    if (GetParam().unsupported) {
        // EXPECT_THROW cannot look at the message, so the exception is caught by hand. ADD_FAILURE
        // keeps a read that throws nothing from passing unnoticed, and a JsonTypeError is not an
        // Exception, so it would escape this catch and fail the test.
        try {
            static_cast<void>(MapGeometry::fromJson(json));
            ADD_FAILURE() << "nothing was thrown";
        } catch (const Exception& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Unsupported geometry type"));
        }
    } else {
        // The cast to void discards the result on purpose; what matters is the throw.
        EXPECT_THROW(static_cast<void>(MapGeometry::fromJson(json)), JsonTypeError);
    }
}

// The type is judged before the coordinates: GeometryCollection has no coordinates at all, yet
// fails as unsupported. Lines are strict where rings are lenient, so the text in ["1.0",1.0] fails
// a line but is just skipped in a ring. In an outer ring a number or null in place of a position
// fails, because it has no length, while a text is skipped. An empty MultiPolygon member fails,
// although a null one is skipped.
const Failure kFailures[] = {
    {"GeometryCollection", R"({"type":"GeometryCollection","geometries":[]})", true},
    {"UnknownType", R"({"type":"Circle","coordinates":[1.0,2.0]})", true},
    {"MissingType", R"({"coordinates":[1.0,2.0]})", true},
    {"CoordinatesNotAList", R"({"type":"Point","coordinates":"1,2"})", false},
    {"MissingCoordinates", R"({"type":"Polygon"})", false},
    {"PointOfOneElement", R"({"type":"Point","coordinates":[1.0]})", false},
    {"PointWithText", R"({"type":"Point","coordinates":["1.0",2.0]})", false},
    {"MultipointWithoutPositions", R"({"type":"MultiPoint","coordinates":[]})", false},
    {"MultipointPositionNotAList", R"({"type":"MultiPoint","coordinates":[1.0,2.0]})", false},
    {"LineWithText", R"({"type":"LineString","coordinates":[[0.0,0.0],["1.0",1.0]]})", false},
    {"LinePositionOfOneElement", R"({"type":"LineString","coordinates":[[0.0,0.0],[1.0]]})", false},
    {"MultiLineMemberNotAList", R"({"type":"MultiLineString","coordinates":[3.0]})", false},
    {"PolygonWithoutRings", R"({"type":"Polygon","coordinates":[]})", false},
    {"MultipolygonMemberWithoutRings", R"({"type":"MultiPolygon","coordinates":[[]]})", false},
    {"OuterRingPositionWithoutLength", R"({"type":"Polygon","coordinates":[[[0.0,0.0],7]]})",
     false},
    {"OuterRingPositionNull", R"({"type":"Polygon","coordinates":[[null]]})", false},
    {"RingNotAList", R"({"type":"Polygon","coordinates":[5]})", false},
};

INSTANTIATE_TEST_SUITE_P(Faults, MapGeometryReadFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MapPolygonFromJsonTest, TakesAMultipolygonOnlyUnderItsExactName) {
    const char* polygons = R"([[[[0.0,0.0],[1.0,0.0],[1.0,1.0]]],null,[[[5.0,5.0],[6.0,5.0]]]])";
    // Adds the type member only when a name is given, so the same coordinates can also be read
    // with no type at all.
    const auto read = [&](const std::string& type) {
        Json json = Json::parse(std::string(R"({"coordinates":)") + polygons + "}");
        if (!type.empty()) {
            json["type"] = type;
        }
        return describe(MapPolygon(MapPolygon::fromJson(json)));
    };
    // The null member is skipped, leaving the polygons of three and two vertices. The name must
    // match in case here, whereas MapGeometry::fromJson also accepts the lower-case form.
    EXPECT_EQ(read("MultiPolygon"), "polygon [3] [2]");
    // Any other name reads the whole list as one polygon, whose "positions" are rings.
    EXPECT_EQ(read("multipolygon"), "polygon [0]");
    // The first polygon is taken as the outer ring. Its one "position" starts with lists instead
    // of numbers, so it is skipped and the ring has size 0. The later members end up without
    // vertices too and are dropped as holes.
    EXPECT_EQ(read(""), "polygon [0]");

    const Json polygon = Json::parse(R"({"type":"Polygon","coordinates":[[[0.0,0.0],[1.0,0.0]]]})");
    EXPECT_EQ(describe(MapPolygon::fromJson(polygon)), "polygon [2]");
    EXPECT_THROW(MapPolygon::fromJson(Json::parse(R"({"type":"Polygon"})")), JsonTypeError);
}

TEST(MapLineFromJsonTest, ReadsAnyTypeAsALine) {
    // The type is not checked against the line types: "Feature" is read as a plain list of
    // positions.
    EXPECT_EQ(describe(MapLine::fromJson(
                  Json::parse(R"({"type":"Feature","coordinates":[[0.0,0.0],[1.0,0.0]]})"))),
              "line [(0.0 0.0)(0.0 1.0)]");
    // The exact name switches to one line per member, and the empty member stays as an empty line.
    EXPECT_EQ(describe(MapLine::fromJson(Json::parse(
                  R"({"type":"MultiLineString","coordinates":[[[0.0,0.0],[1.0,0.0]],[]]})"))),
              "line [(0.0 0.0)(0.0 1.0)] []");
    // Read as a plain line, the only position is [[0.0,0.0]], a single list where two numbers are
    // needed.
    EXPECT_THROW(
        MapLine::fromJson(Json::parse(R"({"type":"Polygon","coordinates":[[[0.0,0.0]]]})")),
        JsonTypeError);
}

TEST(MapGeometryFromGeometryTest, ReadsTheServersGeometryAsTheStoredOne) {
    const Json json = Json::parse(R"({"type":"LINESTRING","coordinates":[[0.0,0.0],[1.0,1.0]]})");
    // Upper-case "LINESTRING" is accepted on both routes, and comparing the two descriptions ties
    // them together without a fixed expected text.
    EXPECT_EQ(describe(*MapGeometry::fromGeometry(ApiGeometry::fromJson(json))),
              describe(*MapGeometry::fromJson(json)));
    // An unknown type raises Exception here as well, even with a well-formed empty list.
    EXPECT_THROW(MapGeometry::fromGeometry(ApiGeometry{GeometryType::unknown, Json::array()}),
                 Exception);
}

TEST(MapGeometryDeepInputTest, ReadsHugeRingsAndRejectsDeepNestingWithoutRecursing) {
    Json ring = Json::array();
    // Longitudes rise from 0 to 19.9999 and latitudes cycle through 0 to 6. The ring is not
    // closed, so its size stays exactly 200000.
    for (int i = 0; i < 200000; ++i) {
        ring.push_back(Json::array({i * 1e-4, (i % 7) * 1.0}));
    }
    // The extra array makes the ring the single member of the ring list, as a polygon's
    // coordinates require.
    const Json polygon{{"type", "Polygon"}, {"coordinates", Json::array({ring})}};
    EXPECT_EQ(describe(*MapGeometry::fromJson(polygon)), "polygon [200000]");

    // A line nested far deeper than its type allows, as a stored row could hold it, fails at
    // the first level that does not fit.
    const std::string depth(100000, '[');
    // The outer levels pass as line list, line and position; inside the position a list stands
    // where a number belongs. Parsing and releasing this value have to cope with the full depth as
    // well, since both happen in this test.
    const Json line = Json::parse(R"({"type":"MultiLineString","coordinates":)" + depth
                                  + std::string(100000, ']') + "}");
    EXPECT_THROW(static_cast<void>(MapGeometry::fromJson(line)), JsonTypeError);
}

struct TextCase {
    double latitude;
    double longitude;
    const char* text;
};

TEST(MapPointTextTest, WritesEachNumberInItsShortestFormThatReadsBack) {
    // The rows sit on the borders between plain and exponent form: 0.000001 stays plain and 1e-7
    // does not; 123456789012345680000.0 stays plain and 1e21 does not. Negative zero keeps its
    // sign, and 0.1 + 0.2 needs all 17 digits to read back as the same double.
    const TextCase cases[] = {
        {-39.58, 174, "Point: (lat -39.58, lon 174.0)"},
        {0, -0.0, "Point: (lat 0.0, lon -0.0)"},
        {0.000001, 1e-7, "Point: (lat 0.000001, lon 1e-7)"},
        {1.5e-7, 0.1 + 0.2, "Point: (lat 1.5e-7, lon 0.30000000000000004)"},
        {1e21, 123456789012345680000.0, "Point: (lat 1e+21, lon 123456789012345680000.0)"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(MapPoint(c.latitude, c.longitude).toString(), QString::fromUtf8(c.text));
    }
}

TEST(MapPointJsonTest, WritesLongitudeFirstAndListsPointsOnlyWhenThePointHasThem) {
    // The dump is compared as text, so the key order counts. A point built from two numbers has no
    // list and writes no "points" key.
    EXPECT_EQ(MapPoint(-39.5, 174).toJson().dump(), R"({"longitude":174.0,"latitude":-39.5})");
    // A point read from a geometry lists itself. The listed copy has no list of its own, which
    // ends the nesting after one level.
    const MapPoint read = MapPoint::fromGeometry(
        ApiGeometry::fromJson(Json::parse(R"({"type":"Point","coordinates":[174,-39.5]})")));
    EXPECT_EQ(
        read.toJson().dump(),
        R"({"longitude":174.0,"latitude":-39.5,"points":[{"longitude":174.0,"latitude":-39.5}]})");
}

}  // namespace
}  // namespace tarnwell
