/*
 * Checks how map answers are written as GeoJSON features and read back, for each geometry type.
 * Positions are held latitude first but written longitude first, so most cases use values that
 * would show a swap. Writing uses lower-case type names, while reading also takes capitalised
 * ones, and a feature that cannot be read raises a type error.
 */
#include "quillmere/src/models/map_item.h"

#include <gtest/gtest.h>

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "support/printers.h"

namespace quillmere {
namespace {

// The answer text the map question stores, and the item read back from it.
MapItem throughStoredText(const MapItem& item) {
    // Goes through text, so numbers are read back the way the serialiser decodes them and not as
    // they were in memory.
    return MapItem::fromJson(Serialiser::deSerializeData(Serialiser::serialize(item.toJson())));
}

// The whole-number longitude is deliberate: it has to be written as 174.0, with its decimal.
const LatLng kWellington{-41.29, 174.0};
const LatLng kAuckland{-36.85, 174.76};
const LatLng kNapier{-39.49, 176.91};

TEST(MapItemTest, WritesLowerCaseGeoJsonWithLongitudeFirst) {
    // The constructor takes points, then lines, then polygons, and the type decides which list is
    // written. A point writes only the first of its two positions and a linestring only the first
    // of its two lines, while the multi types write them all. An unknown type, or a point without
    // positions, gives an empty geometry.
    const struct {
        MapItem item;
        const char* geometry;
    } cases[] = {
        {MapItem(GeometryType::point, {kWellington, kAuckland}),
         R"({"type":"point","coordinates":[174.0,-41.29]})"},
        {MapItem(GeometryType::multipoint, {kWellington, kAuckland}),
         R"({"type":"multipoint","coordinates":[[174.0,-41.29],[174.76,-36.85]]})"},
        {MapItem(GeometryType::linestring, {}, {{kWellington, kNapier}, {kAuckland}}),
         R"({"type":"linestring","coordinates":[[174.0,-41.29],[176.91,-39.49]]})"},
        {MapItem(GeometryType::multilinestring, {}, {{kWellington, kNapier}, {kAuckland}}),
         R"({"type":"multilinestring","coordinates":[[[174.0,-41.29],[176.91,-39.49]],)"
         R"([[174.76,-36.85]]]})"},
        {MapItem(GeometryType::polygon, {}, {}, {{kWellington, kNapier, kAuckland}}),
         R"({"type":"polygon","coordinates":[[[174.0,-41.29],[176.91,-39.49],[174.76,-36.85]]]})"},
        {MapItem(GeometryType::multipolygon, {}, {}, {{kWellington}, {kNapier}}),
         R"({"type":"multipolygon","coordinates":[[[[174.0,-41.29]]],[[[176.91,-39.49]]]]})"},
        {MapItem(GeometryType::unknown), "{}"},
        {MapItem(GeometryType::point), "{}"},
    };
    for (const auto& c : cases) {
        // Compares the exact text, so the order of the keys and the lack of spaces are part of
        // what is checked.
        EXPECT_EQ(Serialiser::serialize(c.item.toJson()), R"({"type":"Feature","geometry":)"
                                                              + QString::fromUtf8(c.geometry)
                                                              + R"(,"properties":{}})");
    }
}

TEST(MapItemTest, EveryKindRoundTripsThroughStoredText) {
    // The point and the linestring hold a single element here, because further ones are not
    // written and the item read back would differ.
    const MapItem items[] = {
        MapItem(GeometryType::point, {kWellington}),
        MapItem(GeometryType::multipoint, {kWellington, kAuckland}),
        MapItem(GeometryType::linestring, {}, {{kWellington, kNapier}}),
        MapItem(GeometryType::multilinestring, {}, {{kWellington, kNapier}, {kAuckland}}),
        MapItem(GeometryType::polygon, {}, {}, {{kWellington, kNapier, kAuckland}}),
        MapItem(GeometryType::multipolygon, {}, {}, {{kWellington}, {kNapier, kAuckland}}),
    };
    for (const MapItem& item : items) {
        EXPECT_EQ(throughStoredText(item), item) << enumName(item.geometryType()).toStdString();
    }
}

TEST(MapItemTest, ReadsCapitalisedTypesAndOnlyOuterRings) {
    const MapItem point = MapItem::fromJson(Serialiser::deSerializeData(
        R"({"type":"Feature","geometry":{"type":"Point","coordinates":[174.5,-41.5]}})"));
    // The longitude 174.5 comes first in the text and ends up second in the position.
    EXPECT_EQ(point, MapItem(GeometryType::point, {{-41.5, 174.5}}));
    const MapItem polygon = MapItem::fromJson(Serialiser::deSerializeData(
        R"({"geometry":{"type":"Polygon","coordinates":[[[1.5,2.5]],[[3.5,4.5]]]}})"));
    // Only the first ring is kept, and its [1.5,2.5] becomes latitude 2.5 and longitude 1.5. The
    // second ring is dropped without an error.
    EXPECT_EQ(polygon, MapItem(GeometryType::polygon, {}, {}, {{{2.5, 1.5}}}));
}

TEST(MapItemTest, RefusesFeaturesItCannotRead) {
    // In order: no geometry, no type, an unknown type, a latitude below -90, a longitude above
    // 180, a coordinate given as text, a position with one number, and a polygon without rings.
    for (const char* feature : {
             R"({"type":"Feature"})",
             R"({"geometry":{"coordinates":[1.5,2.5]}})",
             R"({"geometry":{"type":"circle","coordinates":[1.5,2.5]}})",
             R"({"geometry":{"type":"point","coordinates":[174.5,-91.0]}})",
             R"({"geometry":{"type":"point","coordinates":[180.5,-41.0]}})",
             R"({"geometry":{"type":"point","coordinates":["174",-41]}})",
             R"({"geometry":{"type":"point","coordinates":[1.5]}})",
             R"({"geometry":{"type":"polygon","coordinates":[]}})",
         }) {
        EXPECT_THROW(MapItem::fromJson(Serialiser::deSerializeData(feature)), TypeError) << feature;
    }
}

TEST(MapItemTest, ReadsWholeNumberCoordinatesLikeAnyOther) {
    // JSON numbers without a decimal point can decode as integers, so a position may hold
    // integers, doubles or one of each. The last case sits exactly on the limits, which shows that
    // -180 and 90 are still allowed.
    const struct {
        const char* coordinates;
        LatLng position;
    } cases[] = {
        {"[174,-41]", {-41.0, 174.0}},
        {"[174.5,-41.25]", {-41.25, 174.5}},
        {"[174,-41.25]", {-41.25, 174.0}},
        {"[-180,90]", {90.0, -180.0}},
    };
    for (const auto& c : cases) {
        // The template supplies the outer brackets, so "[174,-41]" becomes [[174,-41]], a
        // multipoint with one position.
        const MapItem item = MapItem::fromJson(Serialiser::deSerializeData(
            QStringLiteral(R"({"geometry":{"type":"multipoint","coordinates":[%1]}})")
                .arg(QString::fromUtf8(c.coordinates))));
        EXPECT_EQ(item, MapItem(GeometryType::multipoint, {c.position})) << c.coordinates;
    }
}

}  // namespace
}  // namespace quillmere
