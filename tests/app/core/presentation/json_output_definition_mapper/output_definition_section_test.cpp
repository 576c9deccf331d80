// Reading and writing the output definitions of a job's details panel.
#include "core/presentation/json_output_definition_mapper/output_definition_section.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "core/error/json_type_error.h"

namespace tarnwell::testing {

namespace {

Json parsed(const char* text) {
    return Json::parse(text);
}

TEST(OutputDefinitionTest, ReadsSectionsWithTheirDefaults) {
    // No SectionType at all reads as general, the same as an explicit null in the table below.
    const OutputDefinitionSection bare =
        OutputDefinitionSection::fromJson(parsed(R"({"Label":"Job","SectionItems":[]})"));
    EXPECT_EQ(bare.label, QStringLiteral("Job"));
    EXPECT_EQ(bare.sectionType, SectionType::general);
    EXPECT_TRUE(bare.sectionItems.empty());

    // Names are matched with their case, so "general" is not "General". A string that is not known
    // gives the unknown type and does not fail the read, unlike a value of the wrong kind.
    const std::pair<const char*, SectionType> types[] = {
        {R"("SectionType":null)", SectionType::general},
        {R"("SectionType":"General")", SectionType::general},
        {R"("SectionType":"HealthAndSafety")", SectionType::healthAndSafety},
        {R"("SectionType":"History")", SectionType::history},
        {R"("SectionType":"Contacts")", SectionType::contacts},
        {R"("SectionType":"general")", SectionType::unknownSectionType},
        {R"("SectionType":"Other")", SectionType::unknownSectionType},
    };
    for (const auto& [member, type] : types) {
        // The fixed part ends in a comma, so each member completes the object and nothing may
        // follow it.
        const std::string text = std::string(R"({"Label":"x","SectionItems":[],)") + member + "}";
        EXPECT_EQ(OutputDefinitionSection::fromJson(Json::parse(text)).sectionType, type) << member;
    }
    EXPECT_EQ(toString(SectionType::healthAndSafety),
              QStringLiteral("SectionType.healthAndSafety"));
}

TEST(OutputDefinitionTest, ReadsItemsAndHeadersWithTheirDefaults) {
    // One group with a header of several values and four items, each item showing a different
    // default or conversion.
    const SectionItem group = SectionItem::fromJson(parsed(R"({
        "Header": {"Label": "Visit", "Value": [{"Value": "Mon", "Colour": "Default"},
                                                {"Value": "2024-05-02", "Type": "Date"}],
                   "HeaderType": "MultiValue", "ExpandedByDefault": false},
        "Items": [{"Label": "Notes", "Value": "text"},
                  {"Label": "Odd", "Value": 3, "ItemType": "Sketch"},
                  {"Label": "Where", "ItemType": "Map", "Zoom": 12,
                   "Center": {"X": 174.5, "Y": -36.25}},
                  {"Label": "Change", "ItemType": "RFCForm", "Value": "12",
                   "SharedDefinitionKey": "rfc-key"}]})"));
    ASSERT_TRUE(group.header);
    EXPECT_EQ(group.header->headerType, ItemHeaderType::multiValue);
    EXPECT_EQ(group.header->expandedByDefault, false);
    // The header keeps its Value as it was read; valueItems() turns it into entries only when
    // asked, and gives a result only for a list.
    const auto values = group.header->valueItems();
    ASSERT_TRUE(values);
    ASSERT_EQ(values->size(), 2u);
    EXPECT_EQ((*values)[0].colour, QStringLiteral("Default"));
    // A header value without a Type stays without one, whereas an item without an ItemType becomes
    // text.
    EXPECT_EQ((*values)[0].type, std::nullopt);
    EXPECT_EQ((*values)[1].type, SectionItemType::date);
    EXPECT_FALSE(group.sectionItemIcon);

    ASSERT_EQ(group.items.size(), 4u);
    EXPECT_EQ(group.items[0].itemType, SectionItemType::text);
    // An item type that is not known keeps its value, here the number 3, so nothing is lost in
    // reading.
    EXPECT_EQ(group.items[1].itemType, SectionItemType::unknownSectionItemType);
    EXPECT_EQ(group.items[1].value, Json(3));
    EXPECT_EQ(group.items[2].itemType, SectionItemType::map);
    // Written as the whole number 12 and accepted as a decimal; Center below is stricter.
    EXPECT_EQ(group.items[2].zoom, 12.0);
    // The position takes Y first and X second, the reverse of the order in the JSON.
    EXPECT_EQ(group.items[2].centerPosition(), (Item::Position{-36.25, 174.5}));
    EXPECT_EQ(group.items[3].itemType, SectionItemType::rfcForm);
    EXPECT_EQ(group.items[3].sharedDefinitionKey, QStringLiteral("rfc-key"));

    const Header text = Header::fromJson(parsed(R"({"Label": "Plain", "Value": "one"})"));
    EXPECT_EQ(text.headerType, ItemHeaderType::text);
    // A plain string is no list, so there are no entries, and this is not an error.
    EXPECT_FALSE(text.valueItems());
    EXPECT_EQ(Header::fromJson(parsed(R"({"HeaderType": "Grid"})")).headerType,
              ItemHeaderType::unknownHeaderType);
}

TEST(OutputDefinitionTest, CenterIsAPositionOnlyWithDecimalPointCoordinates) {
    // JSON parsing keeps 174 as an integer and 174.0 as a floating-point number, and both
    // coordinates must be the latter. With X 174.5 and Y -36 the second one fails, so there is no
    // position. Strings, a missing coordinate, an array and null also give no position, and none
    // of them throws.
    const std::pair<const char*, bool> cases[] = {
        {R"({"X": 174.0, "Y": -36.0})", true},
        {R"({"X": 174, "Y": -36})", false},
        {R"({"X": 174.5, "Y": -36})", false},
        {R"({"X": "174.5", "Y": "-36.5"})", false},
        {R"({"Y": -36.5})", false},
        {R"([174.5, -36.5])", false},
        {"null", false},
    };
    for (const auto& [center, isPosition] : cases) {
        const std::string text = std::string(R"({"ItemType":"Map","Center":)") + center + "}";
        EXPECT_EQ(Item::fromJson(Json::parse(text)).centerPosition().has_value(), isPosition)
            << center;
    }
}

// Separates what is tolerated from what is not: unknown names have a fallback, but a missing
// required member or one of the wrong kind throws. Label and SectionItems are required in a
// section and Items in a group, so even the empty group {} fails.
TEST(OutputDefinitionTest, MembersOfTheWrongKindFailTheRead) {
    const char* sections[] = {
        R"({"SectionItems":[]})",
        R"({"Label":7,"SectionItems":[]})",
        R"({"Label":"x"})",
        R"({"Label":"x","SectionItems":{}})",
        R"({"Label":"x","SectionItems":["group"]})",
        R"({"Label":"x","SectionType":1,"SectionItems":[]})",
        R"({"Label":"x","SectionItems":[{"Items":[1]}]})",
        R"({"Label":"x","SectionItems":[{}]})",
        R"({"Label":"x","SectionItems":[{"Header":"h","Items":[]}]})",
        R"({"Label":"x","SectionItems":[{"Items":[{"Zoom":"12"}]}]})",
        R"({"Label":"x","SectionItems":[{"Items":[{"Label":5}]}]})",
        R"({"Label":"x","SectionItems":[{"Header":{"ExpandedByDefault":"yes"},"Items":[]}]})",
    };
    for (const char* text : sections) {
        // Several faults sit deep inside an item or a header, so the error has to come up through
        // all levels of the read.
        EXPECT_THROW(OutputDefinitionSection::fromJson(Json::parse(text)), JsonTypeError) << text;
    }
    // Reading this header succeeds, as its list is not looked into yet; the error comes from
    // valueItems(). An unknown Type throws there, while an unknown ItemType in an item does not.
    const Header badValues =
        Header::fromJson(parsed(R"({"Value": [{"Value": "x", "Type": "Day"}]})"));
    EXPECT_THROW(badValues.valueItems(), JsonTypeError);
    EXPECT_THROW(Header::fromJson(parsed(R"({"Value": ["x"]})")).valueItems(), JsonTypeError);
}

TEST(OutputDefinitionTest, WrittenSectionsReadBackWithTheSameFields) {
    // The first group leaves out all it can, the second fills nearly everything, so both absent
    // and present members make the trip.
    const OutputDefinitionSection section = OutputDefinitionSection::fromJson(parsed(R"({
        "Label": "Job Details", "SectionType": "Contacts",
        "SectionItems": [
            {"Items": [{"Label": "Due", "Value": "2024-05-02T09:00:00.000Z", "ItemType": "DateTime"}]},
            {"Header": {"Label": "Owner", "ExpandedValue": 4, "Value": [{"Value": "A"}],
                        "HeaderType": "MultiValue", "TrailingIcon": "Attachment"},
             "SectionItemIcon": "edit",
             "Items": [{"Label": "Phone", "Value": "021, 022", "ItemType": "Phone", "Zoom": 0,
                        "Center": {"X": 1.5, "Y": 2.5}, "Icon": "HealthAndSafetyIcon"}]}]})"));

    const Json written = section.toJson();
    const Json& plainGroup = written["SectionItems"][0];
    // An absent header is written as null and not left out, so the member is there for whoever
    // reads the output.
    EXPECT_TRUE(plainGroup.contains("Header"));
    EXPECT_TRUE(plainGroup["Header"].is_null());
    EXPECT_TRUE(plainGroup["SectionItemIcon"].is_null());
    QStringList keys;
    // The list is compared in order, so this fixes the sequence of the members too.
    // SharedDefinitionKey was not in the input and is written all the same.
    for (const auto& entry : written["SectionItems"][1]["Items"][0].items()) {
        keys << QString::fromStdString(entry.key());
    }
    EXPECT_EQ(keys, QStringList({"Label", "Value", "Icon", "Zoom", "Center", "ItemType",
                                 "SharedDefinitionKey"}));
    // The header's entries go out as they came in; no empty Colour or Type is added to them.
    EXPECT_EQ(written["SectionItems"][1]["Header"]["Value"][0], parsed(R"({"Value":"A"})"));

    // Goes through text and not just through the object, so the way numbers are printed is tested
    // as well.
    const OutputDefinitionSection reread =
        OutputDefinitionSection::fromJson(Json::parse(written.dump()));
    EXPECT_EQ(reread, section);
    // A zoom of 0 is a value and must not be mistaken for a missing one.
    EXPECT_TRUE(reread.sectionItems[1].items[0].zoom.has_value());
    // Holds only if 1.5 and 2.5 are still decimals after printing, since whole numbers give no
    // position.
    EXPECT_TRUE(reread.sectionItems[1].items[0].centerPosition().has_value());
}

}  // namespace

}  // namespace tarnwell::testing
