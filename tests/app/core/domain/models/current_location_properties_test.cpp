/*
 * Checks the properties attached to a current location: two optional ids and an optional list of
 * named attributes. The ids tolerate null, absence and fractions, while the members of an
 * attribute are strict. Writing is expected to emit the three top-level keys even when they are
 * empty, and what was written reads back as an equal value.
 */
#include "core/domain/models/current_location_properties.h"

#include <gtest/gtest.h>

#include "core/error/exception.h"
#include "core/error/json_type_error.h"
#include "support/printers.h"

namespace tarnwell {
namespace {

TEST(CurrentLocationPropertiesTest, ReadsIdsDroppingFractionsAndNullsAsNothing) {
    struct Case {
        const char* json;
        std::optional<qint64> locationID;
        std::optional<qint64> locationTypeID;
    };
    // Fractions are cut toward zero: 12.9 gives 12 and -3.7 gives -3, where rounding down would
    // give -4. The id 9007199254740993 is 2^53 + 1, which a double cannot hold, so reading
    // integers by way of a double would return a neighbouring number.
    const Case cases[] = {
        {R"({"locationID":12.0,"locationTypeID":null})", 12, std::nullopt},
        {R"({"locationID":12.9,"locationTypeID":-3.7})", 12, -3},
        {R"({"locationID":9007199254740993,"locationTypeID":4})", 9007199254740993, 4},
        {R"({})", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const CurrentLocationProperties properties =
            CurrentLocationProperties::fromJson(Json::parse(c.json));
        EXPECT_EQ(properties.locationID, c.locationID) << c.json;
        EXPECT_EQ(properties.locationTypeID, c.locationTypeID) << c.json;
        EXPECT_EQ(properties.attributes, std::nullopt) << c.json;
    }
}

TEST(CurrentLocationPropertiesTest, ReadsAndWritesAttributesInOrder) {
    const Json input = Json::parse(R"({"locationID":12,"locationTypeID":3,"attributes":[
        {"valueTypeDefinitionID":7.0,"valueTypeDefinitionName":"Soil","value":"Clay"},
        {"valueTypeDefinitionID":8,"valueTypeDefinitionName":"Slope","value":""}]})");
    const CurrentLocationProperties properties = CurrentLocationProperties::fromJson(input);

    // Stops the test before the optional is dereferenced, which would be undefined if it were
    // empty.
    ASSERT_TRUE(properties.attributes.has_value());
    // The id 7.0 arrives as 7 and is written back without a fraction. The empty value compares
    // equal to QString(), since Qt treats null and empty strings as equal in comparisons.
    EXPECT_EQ(*properties.attributes,
              (std::vector<LocationAttribute>{{7, QStringLiteral("Soil"), QStringLiteral("Clay")},
                                              {8, QStringLiteral("Slope"), QString()}}));
    EXPECT_EQ(properties.toJson().dump(),
              R"({"locationID":12,"locationTypeID":3,"attributes":[)"
              R"({"valueTypeDefinitionID":7,"valueTypeDefinitionName":"Soil","value":"Clay"},)"
              R"({"valueTypeDefinitionID":8,"valueTypeDefinitionName":"Slope","value":""}]})");
    EXPECT_EQ(CurrentLocationProperties::fromJson(properties.toJson()), properties);
}

// Absent and empty are kept apart for attributes: a missing list is written as null, while [] is
// read as a list with no entries.
TEST(CurrentLocationPropertiesTest, WritesAbsentFieldsAsNull) {
    EXPECT_EQ(CurrentLocationProperties{}.toJson().dump(),
              R"({"locationID":null,"locationTypeID":null,"attributes":null})");
    EXPECT_EQ(CurrentLocationProperties::fromJson(Json::parse(R"({"attributes":[]})")).attributes,
              std::vector<LocationAttribute>{});
}

// Null is fine for the top-level ids but not inside an attribute, where the id, the name and the
// value must each be present and of the right type. Values are not converted either, so the text
// "12" is no id and the number 3 is no attribute value.
TEST(CurrentLocationPropertiesTest, WrongMemberTypesAreJsonTypeErrors) {
    for (
        const char* text : {
            R"({"locationID":"12"})",
            R"({"locationTypeID":true})",
            R"({"attributes":{}})",
            R"({"attributes":[5]})",
            R"({"attributes":[{"valueTypeDefinitionID":1,"valueTypeDefinitionName":"a"}]})",
            R"({"attributes":[{"valueTypeDefinitionID":1,"valueTypeDefinitionName":"a","value":null}]})",
            R"({"attributes":[{"valueTypeDefinitionID":1,"valueTypeDefinitionName":"a","value":3}]})",
            R"({"attributes":[{"valueTypeDefinitionID":null,"valueTypeDefinitionName":"a","value":"b"}]})",
            R"({"attributes":[{"valueTypeDefinitionID":1,"valueTypeDefinitionName":null,"value":"b"}]})",
        }) {
        try {
            CurrentLocationProperties::fromJson(Json::parse(text));
            ADD_FAILURE() << "no error for " << text;
        } catch (const Exception&) {
            ADD_FAILURE() << "a layer exception for " << text;
        } catch (const JsonTypeError&) {
        }
    }
}

}  // namespace
}  // namespace tarnwell
