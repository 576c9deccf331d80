/*
 * Checks the mapping between geometry types and their names in both directions. Writing gives
 * lower case, reading ignores case, and a name that matches nothing gives unknown and not an
 * error.
 */
#include "core/domain/models/geometry_type.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace tarnwell {
namespace {

TEST(GeometryTypeTest, NamesAreLowerCaseAndReadBackIgnoringCase) {
    const std::pair<GeometryType, const char*> names[] = {
        {GeometryType::point, "point"},
        {GeometryType::polygon, "polygon"},
        {GeometryType::multipoint, "multipoint"},
        {GeometryType::multilinestring, "multilinestring"},
        {GeometryType::multipolygon, "multipolygon"},
        {GeometryType::linestring, "linestring"},
        {GeometryType::unknown, "unknown"},
    };
    // Ties this table to the full list of types, so a type added there without a row here fails
    // the test.
    ASSERT_EQ(std::size(names), kGeometryTypes.size());
    for (const auto& [type, name] : names) {
        const QString text = QString::fromLatin1(name);
        EXPECT_EQ(geometryTypeName(type), text);
        EXPECT_EQ(geometryTypeFromName(text), type) << name;
        // The lower-case name was checked just above; upper case is the other extreme.
        EXPECT_EQ(geometryTypeFromName(text.toUpper()), type) << name;
    }
}

TEST(GeometryTypeTest, GeoJsonSpellingsAndUnmatchedNames) {
    // Matching ignores case but not spacing: "LineString" is found, "Line String" is not. Empty
    // text and the word "null" are treated as ordinary unmatched names.
    const std::pair<const char*, GeometryType> cases[] = {
        {"Point", GeometryType::point},
        {"LineString", GeometryType::linestring},
        {"MultiLineString", GeometryType::multilinestring},
        {"MultiPolygon", GeometryType::multipolygon},
        {"GeometryCollection", GeometryType::unknown},
        {"Line String", GeometryType::unknown},
        {"", GeometryType::unknown},
        {"null", GeometryType::unknown},
    };
    for (const auto& [name, type] : cases) {
        EXPECT_EQ(geometryTypeFromName(QString::fromLatin1(name)), type) << name;
    }
}

}  // namespace
}  // namespace tarnwell
