/*
 * Pins down Value, which holds null, booleans, numbers, texts, times, selections, lists and maps:
 * when two are equal, how each is written as text, how maps keep their order and how JSON is read
 * in. The last tests go to extreme nesting, where reading must stop at a cap with NestingTooDeep
 * and destruction must not recurse; both run on a deliberately small stack.
 */
#include "quillmere/src/core/value.h"

#include <gtest/gtest.h>

#include "quillmere/src/core/nesting_limit.h"
#include "quillmere/src/core/nesting_too_deep.h"
#include "quillmere/src/models/option_selection.h"
#include "support/deep_nesting.h"
#include "support/printers.h"

namespace quillmere {
namespace {

// The kind counts as well as the content, so 5 and 5.0 differ, yet an int and a long holding 5 are
// the same kind. A revived value equals the time it holds and not its source text. A selection
// equals its value from either side, but not its label.
TEST(ValueTest, KindsStayApart) {
    const struct {
        const char* name;
        Value left;
        Value right;
        bool equal;
    } cases[] = {
        {"whole and decimal", 5, 5.0, false},
        {"whole numbers of any width", 5, static_cast<long>(5), true},
        {"text and number", "5", 5, false},
        {"null and empty text", Value(), "", false},
        {"maps in another order", ValueMap{{"a", 1}, {"b", 2}}, ValueMap{{"b", 2}, {"a", 1}}, true},
        {"maps with another member", ValueMap{{"a", 1}}, ValueMap{{"a", 1}, {"b", Value()}}, false},
        {"lists in another order", ValueList{1, 2}, ValueList{2, 1}, false},
        {"revived time and the time", Value::revived("09:05", TimeOfDay(9, 5)), TimeOfDay(9, 5),
         true},
        {"revived time and its text", Value::revived("09:05", TimeOfDay(9, 5)), "09:05", false},
        {"selection and its value", Value::of(OptionSelection("a", "A")), "a", true},
        {"value and a selection of it", "a", Value::of(OptionSelection("a", "A")), true},
        {"selection and its label", Value::of(OptionSelection("a", "A")), "A", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.name;
    }
}

TEST(ValueTest, RevivedValuesGiveBackTheirText) {
    // A revived value carries both the typed time and the text it came from, and its text forms
    // return that source text.
    const Value time = Value::revived("09:05", TimeOfDay(9, 5));
    ASSERT_TRUE(time.asTimeOfDay());
    EXPECT_EQ(*time.asText(), "09:05");
    EXPECT_EQ(time.toText(), "09:05");
    // A time built directly has no source text, so asText gives a null pointer, and callers must
    // test it before they dereference it.
    EXPECT_EQ(Value(TimeOfDay(9, 5)).asText(), nullptr);
}

TEST(ValueTest, PlainTextForms) {
    const struct {
        Value value;
        const char* text;
    } cases[] = {
        {Value(), "null"},
        {true, "true"},
        {-12, "-12"},
        {5.0, "5.0"},
        {0.25, "0.25"},
        // Reals in their usual text: plain from 1e-6 up to below 1e21, else with an exponent.
        {0.1 + 0.2, "0.30000000000000004"},
        {-1.5, "-1.5"},
        {-0.0, "-0.0"},
        {1e15, "1000000000000000.0"},
        {2.5e16, "25000000000000000.0"},
        {1e20, "100000000000000000000.0"},
        {1e21, "1e+21"},
        {1.5e300, "1.5e+300"},
        {1e-6, "0.000001"},
        {0.00012, "0.00012"},
        {1e-7, "1e-7"},
        {-2.5e-8, "-2.5e-8"},
        {"Kauri", "Kauri"},
        {ValueList{1, "a", Value()}, "[1, a, null]"},
        {ValueMap{{"k", 1}, {"l", ValueList{}}}, "{k: 1, l: []}"},
        {TimeOfDay(9, 5), "TimeOfDay(09:05)"},
        {DateTime::utc(2024, 3, 5, 14, 7, 9, 123), "2024-03-05 14:07:09.123Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.toText(), QString::fromUtf8(c.text)) << c.text;
    }
}

TEST(ValueTest, MapsKeepInsertionOrderAndReplaceInPlace) {
    ValueMap map{{"b", 1}, {"a", 2}};
    // Inserting a key that exists changes its value and leaves its place, so b stays ahead of a.
    map.insert("b", 3);
    map.insert("c", 4);
    EXPECT_EQ(map.keys(), QStringList({"b", "a", "c"}));
    EXPECT_EQ(map.value("b"), Value(3));
    EXPECT_TRUE(map.remove("b"));
    EXPECT_EQ(map.keys(), QStringList({"a", "c"}));
    // Removing b moves c from third to second place, and it must still be found there.
    EXPECT_EQ(map.value("c"), Value(4));
    EXPECT_TRUE(map.value("missing").isNull());
}

TEST(ValueTest, FromJsonKeepsNumbersApart) {
    const Value value = Value::fromJson(nlohmann::ordered_json::parse(
        R"({"whole":5,"decimal":5.0,"huge":18446744073709551615,"text":"2024-03-05"})"));
    // The reference points into value, which has to outlive it.
    const ValueMap& map = *value.asMap();
    EXPECT_EQ(map.value("whole").kind(), Value::Kind::integer);
    EXPECT_EQ(map.value("decimal").kind(), Value::Kind::decimal);
    // 18446744073709551615 is the largest unsigned 64-bit number and too big for a signed one. It
    // becomes a decimal, not a wrapped negative integer.
    EXPECT_EQ(map.value("huge").kind(), Value::Kind::decimal);
    // A text that looks like a date stays text; reading JSON revives nothing.
    EXPECT_EQ(map.value("text"), Value("2024-03-05"));
}

TEST(ValueTest, FromJsonRefusesListsAndMapsNestedPastTheCap) {
    using namespace testing;
    // The cap itself is still allowed: cap levels must read, and cap + 1 must throw.
    const int cap = NestingLimit::kMaxDepth;
    const auto read = [](const QString& text) {
        return Value::fromJson(nlohmann::ordered_json::parse(text.toStdString()));
    };
    onSmallStack([&] {
        EXPECT_TRUE(read(nestedListsText(cap)).asList());
        EXPECT_TRUE(read(nestedMapsText(cap)).asMap());
        for (const QString& deeper :
             {nestedListsText(cap + 1), nestedMapsText(cap + 1), nestedListsText(kHostileDepth)}) {
            EXPECT_THROW(read(deeper), NestingTooDeep);
        }
        // EXPECT_THROW sees only the type, so the message is checked apart. It spells out 256 and
        // has to change together with kMaxDepth.
        try {
            read(nestedMapsText(cap + 1));
        } catch (const NestingTooDeep& failure) {
            EXPECT_STREQ(failure.what(), "Lists and maps nested deeper than 256 levels");
        }
    });
}

// Destroyed recursively, either value would overflow the small stack and end the program.
TEST(ValueTest, AValueOfAnyDepthIsDestroyedWithoutRecursion) {
    using namespace testing;
    // Both values are built on the normal stack and moved into the lambda's locals, so that what
    // the small stack has to bear is their destruction at the end of the lambda.
    Value lists = nestedLists(kHostileDepth);
    ValueMap holder = mapOf("maps", nestedMaps(kHostileDepth));
    onSmallStack([&] {
        const Value goneLists = std::move(lists);
        const ValueMap goneMaps = std::move(holder);
    });
}

}  // namespace
}  // namespace quillmere
