/*
 * Checks how a GeoJSON feature is read when the type of its properties is left to the caller. The
 * fixture passes a reader callback that extracts a name and counts its calls, so tests can tell
 * skipped properties from ones that were read. Malformed input is expected to surface as
 * JsonTypeError and not as an Exception.
 */
#include "core/domain/models/api_feature.h"

#include <gtest/gtest.h>

#include "core/error/exception.h"
#include "core/error/json_type_error.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

struct Name {
    QString value;
    bool operator==(const Name&) const = default;
};

class ApiFeatureTest : public ::testing::Test {
protected:
    ApiFeature<Name> read(const char* text) {
        // The callback captures the fixture to reach the counter, and requireString inside it lets
        // a test trigger an error from the reader itself.
        return ApiFeature<Name>::fromJson(Json::parse(text), [this](const Json& properties) {
            ++readCalls;
            return Name{json::requireString(properties, "name")};
        });
    }

    int readCalls = 0;
};

TEST_F(ApiFeatureTest, ReadsGeometryAndProperties) {
    const ApiFeature<Name> feature = read(
        R"({"type":"Feature","geometry":{"type":"Point","coordinates":[174.5,-36.0]},
            "properties":{"name":"Gate 3"}})");
    EXPECT_EQ(feature.geometry.type, GeometryType::point);
    // Coordinates are compared as JSON, so they are expected to be kept as received and not turned
    // into points.
    EXPECT_EQ(feature.geometry.coordinates, Json::parse("[174.5,-36.0]"));
    EXPECT_EQ(feature.properties, Name{QStringLiteral("Gate 3")});
    EXPECT_EQ(readCalls, 1);
}

TEST_F(ApiFeatureTest, NullOrAbsentPropertiesAreNotRead) {
    // The texts cover null properties, then no properties or type at all, then a null type; a
    // missing type is accepted in each.
    for (const char* text :
         {R"({"type":"Feature","geometry":{"coordinates":[]},"properties":null})",
          R"({"geometry":{"coordinates":[]}})", R"({"type":null,"geometry":{"coordinates":[]}})"}) {
        EXPECT_EQ(read(text).properties, std::nullopt) << text;
    }
    EXPECT_EQ(readCalls, 0);
}

TEST_F(ApiFeatureTest, ShapeErrorsAreJsonTypeErrors) {
    for (const char* text : {
             R"({"type":"Feature"})",                                       // no geometry
             R"({"type":"Feature","geometry":null})",                       // geometry null
             R"({"type":"Feature","geometry":[1,2]})",                      // not an object
             R"({"type":1,"geometry":{"coordinates":[]}})",                 // type not text
             R"({"geometry":{"type":"Point"}})",                            // no coordinates
             R"({"geometry":{"coordinates":[]},"properties":{"name":5}})",  // reader's own check
             R"("Feature")",
         }) {
        // Reaching the line after read() is a failure, and so is an Exception; the empty handler
        // for JsonTypeError is the passing path.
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
