/*
 * Checks the choices a person has made and the option definitions they are chosen from. Both are
 * equal and hashed by value alone, so labels and flags have to be compared separately. A selection
 * can be read from an object or from a bare text, and sets keep their order with one selection per
 * value. Definitions are read leniently, while a wrong element in a stored set throws.
 */
#include "quillmere/src/models/option_selection.h"

#include <gtest/gtest.h>

#include <QSet>

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/models/option_item.h"
#include "quillmere/src/models/option_selection_set.h"
#include "quillmere/src/serialisation/serialiser.h"
#include "support/printers.h"

namespace quillmere {
namespace {

TEST(OptionSelectionTest, ReadsStoredTextsAndPlainValues) {
    // A bare text becomes both value and text, so "5" gives "5" twice and stays a text. An object
    // is taken as it is: without a text member the text is empty and is not copied from the value.
    const struct {
        const char* text;
        OptionSelection expected;
    } cases[] = {
        {"Yes", {"Yes", "Yes"}},
        {"", {"", ""}},
        {"5", {"5", "5"}},
        {R"({"value":"a"})", {"a", "", ""}},
        {R"({"value":"a","text":"A","caption":"c"})", {"a", "A", "c"}},
        // Values that read like times or dates stay the texts they were.
        {R"({"value":"09:05","text":"2024-03-05","caption":"9:5"})",
         {"09:05", "2024-03-05", "9:5"}},
    };
    for (const auto& c : cases) {
        const OptionSelection selection = OptionSelection::fromJson(QString::fromUtf8(c.text));
        // Checked field by field, because comparing whole selections would look at the value only.
        EXPECT_EQ(selection.value(), c.expected.value()) << c.text;
        EXPECT_EQ(selection.text(), c.expected.text()) << c.text;
        EXPECT_EQ(selection.caption(), c.expected.caption()) << c.text;
    }
}

TEST(OptionSelectionTest, EqualByValueAndToItsValueText) {
    const Value a = Value::of(OptionSelection("A", "First"));
    EXPECT_EQ(a, Value::of(OptionSelection("A", "Other label", "caption")));
    // A selection also equals a plain text that matches its value, but not one that matches its
    // label.
    EXPECT_EQ(a, Value("A"));
    EXPECT_NE(a, Value("First"));
    EXPECT_NE(a, Value::of(OptionSelection("B", "First")));
    const QSet<OptionSelection> set{OptionSelection("A", "1"), OptionSelection("A", "2")};
    EXPECT_EQ(set.size(), 1);
}

TEST(OptionSelectionTest, SetsRoundTripInOrderWithOneSelectionPerValue) {
    // The second "b" is dropped, so the first one keeps both its place and its label.
    const OptionSelectionSet set{OptionSelection("b", "B"), OptionSelection("a", "A"),
                                 OptionSelection("b", "again")};
    ASSERT_EQ(set.size(), 2);
    const QString json = OptionSelection::setToJson(set);
    EXPECT_EQ(json,
              R"([{"value":"b","text":"B","caption":""},{"value":"a","text":"A","caption":""}])");
    const std::optional<OptionSelectionSet> read = OptionSelection::setFromJson(json);
    ASSERT_TRUE(read);
    EXPECT_EQ(Value::of(*read), Value::of(set));
    // The set comparison above would pass with a different label, so the label is checked by
    // itself.
    EXPECT_EQ(read->begin()->text(), "B");
    // No set is written as empty text, which is read back as no set.
    EXPECT_EQ(OptionSelection::setToJson(std::nullopt), "");
}

TEST(OptionSelectionTest, SetsReadArraysOfSelectionsOrOfTheirValues) {
    // Empty text, text that is not JSON, and JSON that is no array all give no set and do not
    // throw.
    for (const char* text : {"", "{}", "\"a\"", "not json"}) {
        EXPECT_FALSE(OptionSelection::setFromJson(QString::fromUtf8(text))) << text;
    }
    // The server sends a set back as the selections' values.
    const std::optional<OptionSelectionSet> mixed =
        OptionSelection::setFromJson(R"([{"value":"a","text":"A"},"b"])");
    ASSERT_TRUE(mixed);
    // The bare "b" fills both value and text, and from then on it is written as a full object.
    EXPECT_EQ(OptionSelection::setToJson(*mixed),
              R"([{"value":"a","text":"A","caption":""},{"value":"b","text":"b","caption":""}])");
    // Once there is an array, each element must be an object or a text. A null is refused as well,
    // not skipped.
    for (const char* text : {"[5]", "[true]", "[null]", R"([["a"]])"}) {
        EXPECT_THROW(OptionSelection::setFromJson(QString::fromUtf8(text)), TypeError) << text;
    }
}

TEST(OptionSelectionTest, TextForm) {
    EXPECT_EQ(OptionSelection("a", "A").toString(), "{value: a, text: A, caption: }");
}

TEST(OptionItemTest, ReadsDefinitionsLeniently) {
    // Missing flags count as true. Texts are read without regard to case, so "YES" and "True" are
    // true and "no" is false, but the number 1 is not taken as true.
    const struct {
        ValueMap map;
        bool enabled;
        bool visible;
    } cases[] = {
        {{{"value", "a"}, {"text", "A"}}, true, true},
        {{{"value", "a"}, {"enabled", 1}, {"visible", "YES"}}, false, true},
        {{{"value", "a"}, {"enabled", true}, {"visible", "no"}}, true, false},
        {{{"value", "a"}, {"enabled", "True"}, {"visible", false}}, true, false},
    };
    for (const auto& c : cases) {
        const OptionItem item = OptionItem::fromDynamic(c.map);
        EXPECT_EQ(item.value(), "a");
        EXPECT_EQ(item.enabled(), c.enabled);
        EXPECT_EQ(item.visible(), c.visible);
    }
    // A definition with no members at all still gives an item, with empty text.
    EXPECT_EQ(OptionItem::fromDynamic({}).text(), "");
}

TEST(OptionItemTest, EqualAndHashedByValue) {
    // The second item is also disabled and hidden, so the flags play no part in equality either.
    EXPECT_EQ(Value::of(OptionItem("a", "A")), Value::of(OptionItem("a", "Other", false, false)));
    EXPECT_NE(Value::of(OptionItem("a", "A")), Value::of(OptionItem("b", "A")));
    const QSet<OptionItem> set{OptionItem("a", "A"), OptionItem("a", "B"), OptionItem("b", "B")};
    EXPECT_EQ(set.size(), 2);
}

TEST(OptionItemTest, JsonAndTextForms) {
    const OptionItem item("a", "A", true, false);
    EXPECT_EQ(item.toJson(), R"({"value":"a","text":"A","enabled":true,"visible":false})");
    // Hidden is the telling state to read back: a missing flag counts as visible, so a lost one
    // would show here.
    EXPECT_EQ(OptionItem::fromDynamic(Serialiser::deSerializeData(item.toJson())).visible(), false);
    EXPECT_EQ(item.toString(), "OptionItem(value: a, text: A, enabled: true, visible: false)");
}

}  // namespace
}  // namespace quillmere
