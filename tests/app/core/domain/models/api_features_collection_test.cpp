/*
 * Checks reading a whole GeoJSON feature collection, using an integer id as the properties type.
 * Features are expected in the order received, and one malformed feature must fail the whole read.
 * The helper parses the text and supplies the id reader, so each test deals only with JSON text
 * and the resulting features.
 */
#include "core/domain/models/api_features_collection.h"

#include <gtest/gtest.h>

#include "core/error/exception.h"
#include "core/error/json_type_error.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

ApiFeaturesCollection<qint64> read(const char* text) {
    return ApiFeaturesCollection<qint64>::fromJson(Json::parse(text), [](const Json& properties) {
        // Runs for features that carry properties; the feature with null properties below comes
        // out as an empty optional, although an id is required here.
        return json::requireInteger(properties, "id");
    });
}

TEST(ApiFeaturesCollectionTest, KeepsTheFeaturesInTheOrderReceived) {
    const ApiFeaturesCollection<qint64> collection =
        read(R"({"type":"FeatureCollection","features":[
        {"type":"Feature","geometry":{"type":"Point","coordinates":[3,3]},"properties":{"id":3}},
        {"type":"Feature","geometry":{"type":"LineString","coordinates":[[1,1],[2,2]]},"properties":null},
        {"type":"Feature","geometry":{"type":"Polygon","coordinates":[[[0,0],[1,0],[0,0]]]},"properties":{"id":1}}
    ]})");
    ASSERT_EQ(collection.features.size(), 3u);
    // The ids 3, nothing, 1 are neither ascending nor packed, so sorting the features or dropping
    // the one without properties would break these checks.
    EXPECT_EQ(collection.features[0].properties, 3);
    EXPECT_EQ(collection.features[1].properties, std::nullopt);
    EXPECT_EQ(collection.features[1].geometry.type, GeometryType::linestring);
    EXPECT_EQ(collection.features[2].properties, 1);
    EXPECT_EQ(collection.features[2].geometry.type, GeometryType::polygon);
}

TEST(ApiFeaturesCollectionTest, EmptyFeaturesGiveNoFeatures) {
    EXPECT_TRUE(read(R"({"type":"FeatureCollection","features":[]})").features.empty());
    // The collection's type may be absent, but the features member may not, as the error cases
    // below show.
    EXPECT_TRUE(read(R"({"features":[]})").features.empty());
}

TEST(ApiFeaturesCollectionTest, ShapeErrorsAreJsonTypeErrorsWithoutPartialResult) {
    // Two of the texts begin with a valid feature and follow it with a bad one, so a reader that
    // kept the good part and returned it would be caught. An object in place of the features array
    // is refused too, even when empty.
    for (const char* text : {
             R"({"type":"FeatureCollection"})",
             R"({"type":"FeatureCollection","features":null})",
             R"({"type":"FeatureCollection","features":{}})",
             R"({"type":["FeatureCollection"],"features":[]})",
             R"({"features":[{"geometry":{"coordinates":[]}}, 5]})",
             R"({"features":[{"geometry":{"coordinates":[]}}, {"geometry":{}}]})",
             R"([])",
         }) {
        try {
            read(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const Exception&) {
            ADD_FAILURE() << "a layer exception for " << text;
        } catch (const JsonTypeError&) {
        }
    }
}

}  // namespace
}  // namespace tarnwell
