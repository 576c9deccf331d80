/*
 * Checks that a geometry can be read from GeoJSON and written back without touching its
 * coordinates. A table of named inputs drives one parameterized test, which compares the type, the
 * coordinates, the exact output text and a second read of that output. A separate test covers
 * input whose shape is wrong. An unrecognized type is not an error, whereas missing or non-array
 * coordinates are.
 */
#include "core/domain/models/api_geometry.h"

#include <gtest/gtest.h>

#include "core/error/exception.h"
#include "core/error/json_type_error.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

// One table row: the text to read, the type it should give and the exact text expected from
// writing it. The name also becomes part of the gtest name.
struct RoundTrip {
    const char* name;
    const char* input;
    GeometryType type;
    const char* written;
};

// gtest finds this overload by argument-dependent lookup and prints the short name in place of the
// raw bytes of the struct.
void PrintTo(const RoundTrip& c, std::ostream* stream) {
    *stream << c.name;
}

class ApiGeometryRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(ApiGeometryRoundTripTest, ReadsTheTypeAndWritesItInLowerCaseWithTheSameCoordinates) {
    const Json input = Json::parse(GetParam().input);
    const ApiGeometry geometry = ApiGeometry::fromJson(input);

    EXPECT_EQ(geometry.type, GetParam().type);
    EXPECT_EQ(geometry.coordinates, input["coordinates"]);
    const Json written = geometry.toJson();
    // Comparing text makes key order and number form count: type comes before coordinates even
    // where the Polygon input has them reversed, 174.0 stays 174.0 and 174 stays 174.
    EXPECT_EQ(written.dump(), GetParam().written);
    // Reading what was written gives the same geometry.
    EXPECT_EQ(ApiGeometry::fromJson(written), geometry);
}

// Unknown types lose their original spelling: GeometryCollection, a missing type, null and the
// number 7 are all written as "unknown". That word reads back as unknown, so the second read still
// matches.
const RoundTrip kRoundTrips[] = {
    {"Point", R"({"type":"Point","coordinates":[174.0,-36.5]})", GeometryType::point,
     R"({"type":"point","coordinates":[174.0,-36.5]})"},
    {"UpperCasePoint", R"({"type":"POINT","coordinates":[174,-36]})", GeometryType::point,
     R"({"type":"point","coordinates":[174,-36]})"},
    {"LineString", R"({"type":"LineString","coordinates":[[174.1,-36.1],[174.2,-36.2]]})",
     GeometryType::linestring,
     R"({"type":"linestring","coordinates":[[174.1,-36.1],[174.2,-36.2]]})"},
    {"Polygon", R"({"coordinates":[[[174,-36],[175,-36],[175,-37],[174,-36]]],"type":"Polygon"})",
     GeometryType::polygon,
     R"({"type":"polygon","coordinates":[[[174,-36],[175,-36],[175,-37],[174,-36]]]})"},
    {"MultiPoint", R"({"type":"MultiPoint","coordinates":[[1,2],[3.25,4]]})",
     GeometryType::multipoint, R"({"type":"multipoint","coordinates":[[1,2],[3.25,4]]})"},
    {"MultiLineString", R"({"type":"MultiLineString","coordinates":[[[1,2],[3,4]],[[5,6],[7,8]]]})",
     GeometryType::multilinestring,
     R"({"type":"multilinestring","coordinates":[[[1,2],[3,4]],[[5,6],[7,8]]]})"},
    {"MultiPolygon",
     R"({"type":"MultiPolygon","coordinates":[[[[0,0],[1,0],[1,1],[0,0]]],[[[2,2],[3,2],[3,3],[2,2]]]]})",
     GeometryType::multipolygon,
     R"({"type":"multipolygon","coordinates":[[[[0,0],[1,0],[1,1],[0,0]]],[[[2,2],[3,2],[3,3],[2,2]]]]})"},
    {"GeometryCollectionIsUnknown", R"({"type":"GeometryCollection","coordinates":[]})",
     GeometryType::unknown, R"({"type":"unknown","coordinates":[]})"},
    {"MissingTypeIsUnknown", R"({"coordinates":[1,2]})", GeometryType::unknown,
     R"({"type":"unknown","coordinates":[1,2]})"},
    {"NullTypeIsUnknown", R"({"type":null,"coordinates":[1,2]})", GeometryType::unknown,
     R"({"type":"unknown","coordinates":[1,2]})"},
    {"NumberTypeIsUnknown", R"({"type":7,"coordinates":[1,2]})", GeometryType::unknown,
     R"({"type":"unknown","coordinates":[1,2]})"},
};

// Row names have to be unique and made of letters, digits or underscores, because gtest builds the
// test names from them.
INSTANTIATE_TEST_SUITE_P(Types, ApiGeometryRoundTripTest, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// Coordinates must be an array: absent, null, object and text forms are refused, as is a top-level
// value that is not an object. Unlike type, they have no fallback value.
TEST(ApiGeometryTest, ShapeErrorsAreJsonTypeErrorsNotLayerExceptions) {
    for (const char* input : {R"({"type":"Point"})", R"({"type":"Point","coordinates":null})",
                              R"({"type":"Point","coordinates":{"x":1}})",
                              R"({"type":"Point","coordinates":"1,2"})", R"([1,2])", "null"}) {
        try {
            ApiGeometry::fromJson(Json::parse(input));
            ADD_FAILURE() << "no error for " << input;
        } catch (const Exception&) {
            ADD_FAILURE() << "a layer exception for " << input;
        } catch (const JsonTypeError&) {
        }
    }
}

}  // namespace
}  // namespace tarnwell
