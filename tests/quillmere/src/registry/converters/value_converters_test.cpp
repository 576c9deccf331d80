/*
 * Pins down how stored answers are turned into typed values, how typed values are written as text,
 * and when two of them count as different. Most reading tests are tables: a stored value goes
 * through a converter's from, and the result is put in text form so that different types can be
 * compared alike. Change tests call hasChanged, which for single values rests on the text form and
 * for sets on membership. The repeater state test needs a registry and so has a fixture of its
 * own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "quillmere/src/models/media_reference_item.h"
#include "quillmere/src/registry/converters/bool_value_converter.h"
#include "quillmere/src/registry/converters/date_time_value_converter.h"
#include "quillmere/src/registry/converters/double_value_converter.h"
#include "quillmere/src/registry/converters/dynamic_value_converter.h"
#include "quillmere/src/registry/converters/evaluation_exception_set_converter.h"
#include "quillmere/src/registry/converters/file_item_value_converter.h"
#include "quillmere/src/registry/converters/integer_value_converter.h"
#include "quillmere/src/registry/converters/lookup_entry_converter.h"
#include "quillmere/src/registry/converters/lookup_entry_set_converter.h"
#include "quillmere/src/registry/converters/number_value_converter.h"
#include "quillmere/src/registry/converters/option_selection_converter.h"
#include "quillmere/src/registry/converters/option_selection_set_converter.h"
#include "quillmere/src/registry/converters/repeater_state_converter.h"
#include "quillmere/src/registry/converters/string_set_converter.h"
#include "quillmere/src/registry/converters/string_value_converter.h"
#include "quillmere/src/registry/converters/time_of_day_value_converter.h"
#include "quillmere/src/registry/repeater_state.h"
#include "support/printers.h"
#include "support/registry_fixture.h"

namespace quillmere {
namespace {

// Stands for "no value was read", so a table can expect a refusal with the same plain text
// comparison as a result.
const QString kNone = QStringLiteral("<none>");

// What a converter reads a stored value as, in its own text form.
template <typename Converter>
QString read(const Converter& converter, const Value& stored) {
    // The result is optional: a stored value the converter does not accept gives no value, not an
    // exception.
    const auto typed = converter.from(stored);
    return typed ? converter.valueAsString(typed) : kNone;
}

// A number converter needs a formatter before it can give text; without one valueAsString throws,
// as a later test shows.
NumberValueConverter numberConverter() {
    NumberValueConverter converter;
    converter.setFormatter([](const Number& number) {
        // The split follows the kind of number held, not its value: a stored 5 prints as "5",
        // while a stored 5.0 prints as "5.00".
        return number.isWhole() ? QString::number(number.whole())
                                : QString::number(number.toDouble(), 'f', 2);
    });
    return converter;
}

// The std::function hides the converter's type, which lets one table mix cases for many
// converters.
struct ReadCase {
    const char* name;
    std::function<QString(const Value&)> read;
    Value stored;
    QString expected;
};

TEST(ValueConvertersTest, ReadStoredValuesOfTheirKindAndTheTextsTheyParse) {
    const auto text = [](const Value& v) {
        return read(StringValueConverter(), v);
    };
    const auto integer = [](const Value& v) {
        return read(IntegerValueConverter(), v);
    };
    const auto real = [](const Value& v) {
        return read(DoubleValueConverter(), v);
    };
    const auto number = [](const Value& v) {
        return read(numberConverter(), v);
    };
    const auto boolean = [](const Value& v) {
        return read(BoolValueConverter(), v);
    };
    const auto time = [](const Value& v) {
        return read(TimeOfDayValueConverter(), v);
    };
    // Shows id and name side by side instead of the converter's own text, so a wrong name cannot
    // hide behind a right id. The entry is an optional holding a pointer, hence the double
    // dereference.
    const auto lookup = [](const Value& v) {
        const auto entry = LookupEntryConverter().from(v);
        return entry ? QStringLiteral("%1/%2").arg((*entry)->id()).arg((*entry)->name()) : kNone;
    };
    const auto selection = [](const Value& v) {
        return read(OptionSelectionConverter(), v);
    };
    // Stored kinds are not turned into one another: 5.0 is no integer and 5 is no decimal, though
    // both converters parse texts. The number converter takes either kind and keeps them apart.
    // Booleans differ by kind too: the text "1" reads as false, while the number 1 gives no value.
    const std::vector<ReadCase> cases = {
        {"a number as text", text, 12, "12"},
        {"none as text", text, Value(), kNone},
        {"a text as integer", integer, " -42 ", "-42"},
        {"a stored decimal is no integer", integer, 5.0, kNone},
        {"a non-number text as integer", integer, "4x", kNone},
        {"a stored integer is no decimal", real, 5, kNone},
        {"a text as decimal", real, "0.25", "0.25"},
        {"a whole decimal keeps its fraction", real, 5.0, "5.0"},
        {"3.50 as number", number, "3.50", "3.50"},
        {"abc as number", number, "abc", kNone},
        {"a stored integer as number", number, 5, "5"},
        {"a stored decimal as number", number, 5.0, "5.00"},
        {"YES", boolean, "YES", "true"},
        {"no", boolean, "no", "false"},
        {"the text 1", boolean, "1", "false"},
        {"the number 1 is neither text nor boolean", boolean, 1, kNone},
        {"14:05", time, "14:05", "14:05"},
        {"9:30 has no two-digit hour", time, "9:30", kNone},
        {"seconds are dropped", time, "10:30:45", "10:30"},
        {"25:00 is out of range", time, "25:00", kNone},
        {"an ISO date-time's hour and minute", time, "2024-03-05T07:05:00", "07:05"},
        {"a stored time of day", time, TimeOfDay(7, 5), "07:05"},
        {"a whole-number text is a lookup id and name", lookup, "42", "42/42"},
        {"a lookup map", lookup, ValueMap{{"id", 7}, {"name", "Kauri"}}, "7/Kauri"},
        {"a text that is neither", lookup, "Kauri", kNone},
        {"a selection's map", selection, ValueMap{{"value", "a"}, {"text", "A"}},
         R"({"value":"a","text":"A","caption":""})"},
        // Answers from elsewhere may hold a number where a text belongs: unanswered, no throw.
        {"a selection map with a number", selection, ValueMap{{"value", 5}, {"text", "Five"}},
         kNone},
        {"a selection text with a number", selection, R"({"value": 5, "text": "Five"})", kNone},
    };
    for (const ReadCase& each : cases) {
        EXPECT_EQ(each.read(each.stored), each.expected) << each.name;
    }
}

TEST(ValueConvertersTest, ReadDatesAsIsoElseInTheNewZealandNumericForm) {
    const DateTimeValueConverter converter;
    // A date without a zone is read as local midnight, whereas the trailing Z further down gives a
    // UTC time.
    EXPECT_EQ(converter.from("2024-03-05"), DateTime::local(2024, 3, 5));
    EXPECT_EQ(converter.from("5/3/2024"), DateTime::local(2024, 3, 5)) << "day before month";
    EXPECT_EQ(converter.from("2024-03-05T10:00:00Z"), DateTime::utc(2024, 3, 5, 10));
    EXPECT_EQ(converter.from("next Tuesday"), std::nullopt);
    // A whole number is refused even though its digits look like a date.
    EXPECT_EQ(converter.from(20240305), std::nullopt);
    // The text form writes milliseconds and the Z even when the input had no fraction.
    EXPECT_EQ(converter.valueAsString(DateTime::utc(2024, 3, 5, 10)), "2024-03-05T10:00:00.000Z");
}

TEST(ValueConvertersTest, AChangeIsADifferenceOfTextForms) {
    const StringValueConverter text;
    EXPECT_FALSE(text.hasChanged(std::nullopt, QString())) << "none and empty text are alike";
    const BoolValueConverter boolean;
    // None has no text while false has the text "false", so answering no counts as a change from
    // unanswered.
    EXPECT_TRUE(boolean.hasChanged(std::nullopt, false));
    const NumberValueConverter number = numberConverter();
    // Both round to "1.23" with two decimals, so the difference is invisible and does not count.
    // In the next check 1.23 and 1.24 remain distinct.
    EXPECT_FALSE(number.hasChanged(Number(1.234), Number(1.2349))) << "alike under the format";
    EXPECT_TRUE(number.hasChanged(Number(1.23), Number(1.24)));
    const DateTimeValueConverter dateTime;
    const DateTime instant = DateTime::utc(2024, 3, 5, 10);
    // The same moment counts as changed once held as local time, because its text form is no
    // longer the UTC one.
    EXPECT_TRUE(dateTime.hasChanged(instant, instant.toLocal()));
    const TimeOfDayValueConverter time;
    EXPECT_EQ(time.valueAsString(TimeOfDay(7, 5)), "07:05");

    // The bare converter has no formatter set, unlike the one from numberConverter.
    EXPECT_THROW((void)NumberValueConverter().valueAsString(Number(qint64{1})), std::logic_error)
        << "numbers need the question's format";
}

TEST(ValueConvertersTest, SetsChangeOnlyWhenTheirMembersDiffer) {
    const OptionSelectionSetConverter options;
    // The two sets have the same members in opposite order, which must not count as a change.
    const OptionSelectionSet ab{OptionSelection("a", "A"), OptionSelection("b", "B")};
    const OptionSelectionSet ba{OptionSelection("b", "B"), OptionSelection("a", "A")};
    EXPECT_FALSE(options.hasChanged(ab, ba));
    // Unlike texts, sets tell none from empty: going from no answer to an empty selection is a
    // change.
    EXPECT_TRUE(options.hasChanged(std::nullopt, OptionSelectionSet()));
    EXPECT_FALSE(options.hasChanged(std::nullopt, std::nullopt));
    EXPECT_TRUE(options.hasChanged(ab, OptionSelectionSet{OptionSelection("a", "A")}));
    const auto read = options.from(ValueList{ValueMap{{"value", "a"}, {"text", "A"}}});
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->sameMembers(OptionSelectionSet{OptionSelection("a", "A")}));
    // Text that is not a JSON list gives no value and does not throw.
    EXPECT_EQ(options.parseValue("not a list"), std::nullopt);

    const StringSetConverter texts;
    // A number inside a list of texts is taken as its text, so 5 becomes "5".
    const auto members = texts.from(ValueList{"x", 5});
    ASSERT_TRUE(members);
    EXPECT_TRUE(members->sameMembers(StringSet{"x", "5"}));
    EXPECT_FALSE(texts.hasChanged(StringSet{"x", "y"}, StringSet{"y", "x"}));

    const EvaluationExceptionSetConverter failures;
    const EvaluationExceptionSet one{{"a", "b"}};
    EXPECT_FALSE(failures.hasChanged(one, EvaluationExceptionSet{{"a", "b"}}));
    // A member that differs in its second part alone is a different member.
    EXPECT_TRUE(failures.hasChanged(one, EvaluationExceptionSet{{"a", "c"}}));
}

// Answers come back from the server in its compact form (a selection's value, an entry's id, a
// file's media reference), while answers already stored on devices keep the device's forms.
TEST(ValueConvertersTest, ReadTheDevicesFormsAndTheServerFormOfAnswers) {
    // Writes the whole set as JSON, so the caption and the order of the members are checked along
    // with the values.
    const auto options = [](const Value& v) {
        const auto set = OptionSelectionSetConverter().from(v);
        return set ? OptionSelection::setToJson(set) : kNone;
    };
    const auto entries = [](const Value& v) {
        const auto set = LookupEntrySetConverter().from(v);
        if (!set) {
            return kNone;
        }
        QStringList read;
        // Joined in the set's own iteration order, which means the expected texts also check that
        // the order of the list is kept.
        for (const auto& entry : *set) {
            read << QStringLiteral("%1/%2").arg(entry->id()).arg(entry->name());
        }
        return read.join(QLatin1Char(','));
    };
    const auto entry = [](const Value& v) {
        const auto one = LookupEntryConverter().from(v);
        return one ? QStringLiteral("%1/%2").arg((*one)->id()).arg((*one)->name()) : kNone;
    };
    const auto file = [](const Value& v) {
        const auto item = FileItemValueConverter().from(v);
        if (!item) {
            return kNone;
        }
        // A reference and an ordinary file item are both returned through the same pointer type,
        // so the cast tells them apart and the prefix puts the answer into the compared text.
        const bool reference = dynamic_cast<const MediaReferenceItem*>(item->get());
        return QString::fromLatin1(reference ? "reference " : "file ") + (*item)->toString();
    };
    const ValueMap kauri{{"id", 7}, {"name", "Kauri"}, {"summary", "Agathis"}};
    const ValueMap reference{
        {"name", "s.png"}, {"fieldName", "sign"}, {"createdDate", "2024-03-05T14:07:09.123"}};
    // Both copies add one member to the same valid reference. An index is an accepted extra and
    // stays a reference; a size is not.
    ValueMap inRepeater = reference;
    inRepeater.insert("index", 2);
    ValueMap tooMany = reference;
    tooMany.insert("size", 10);
    // A bare option value serves as its own text, so "a" becomes value "a" with text "a" and an
    // empty caption; a bare id 12 likewise becomes "12/12". One unacceptable member refuses the
    // whole list: "a" with 5 gives no value, not a shorter set. The text "12" is refused inside a
    // list, although the single-entry converter above accepts the text "42".
    const std::vector<ReadCase> cases = {
        {"selection maps", options, ValueList{ValueMap{{"value", "a"}, {"text", "A"}}},
         R"([{"value":"a","text":"A","caption":""}])"},
        {"a JSON list of selection maps", options, R"([{"value":"a","text":"A"}])",
         R"([{"value":"a","text":"A","caption":""}])"},
        {"the server's values", options, ValueList{"a", "b"},
         R"([{"value":"a","text":"a","caption":""},{"value":"b","text":"b","caption":""}])"},
        {"a JSON list of values", options, R"(["a"])",
         R"([{"value":"a","text":"a","caption":""}])"},
        {"maps and values", options, ValueList{ValueMap{{"value", "a"}, {"text", "A"}}, "b"},
         R"([{"value":"a","text":"A","caption":""},{"value":"b","text":"b","caption":""}])"},
        {"a number is no option's value", options, ValueList{"a", 5}, kNone},
        {"entry maps", entries, ValueList{kauri}, "7/Kauri"},
        {"the server's ids", entries, ValueList{7, 12}, "7/7,12/12"},
        {"maps and ids", entries, ValueList{kauri, 12}, "7/Kauri,12/12"},
        {"a text is no id in a list", entries, ValueList{"12"}, kNone},
        {"a decimal is no id", entries, ValueList{7.5}, kNone},
        {"the server's id of one entry", entry, 42, "42/42"},
        {"an entry's map", entry, kauri, "7/Kauri"},
        {"a file item's map", file,
         ValueMap{{"path", "/media/1/s.png"}, {"createdDate", DateTime::utc(2024, 3, 5)}},
         R"(file {"path":"/media/1/s.png","createdDate":"2024-03-05T00:00:00.000Z"})"},
        {"a media reference", file, reference,
         R"(reference {"name":"s.png","fieldName":"sign","createdDate":"2024-03-05T14:07:09.123"})"},
        {"a media reference inside a repeater", file, inRepeater,
         R"(reference {"name":"s.png","fieldName":"sign","createdDate":"2024-03-05T14:07:09.123",)"
         R"("index":2})"},
    };
    for (const ReadCase& each : cases) {
        EXPECT_EQ(each.read(each.stored), each.expected) << each.name;
    }
    // A map with other members is no reference.
    const auto other = FileItemValueConverter().from(tooMany);
    // No value and some other kind of file item are both acceptable here; only a media reference
    // would be wrong, as its extra member would be lost.
    EXPECT_TRUE(!other || !dynamic_cast<const MediaReferenceItem*>(other->get()));
}

class RepeaterStateConverterTest : public testing::RegistryFixture {};

TEST_F(RepeaterStateConverterTest, AModelAndItsEqualCopyAreUnchanged) {
    // Starts with two instances, so that the copy has contents to match.
    const auto state = RepeaterState::fromRegistry({}, {}, RegistryField("rep", *registry),
                                                   {"A", "B"}, {.defaultCount = 2});
    const RepeaterStateConverter converter(*registry);
    // Goes through the map form, which yields a separate object with equal contents; the pointer
    // comparison below confirms it is not the same one.
    const auto copy = converter.from(state->toMap());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->get(), state.get());
    EXPECT_FALSE(converter.hasChanged(state, *copy));
    EXPECT_TRUE(converter.hasChanged(std::nullopt, state));
    EXPECT_FALSE(converter.hasChanged(std::nullopt, std::nullopt));
    // Changes the original alone. The copy keeps its two instances, so the comparison that found
    // them equal must now report a change.
    state->addIndex();
    EXPECT_TRUE(converter.hasChanged(state, *copy));
}

TEST(ValueConvertersTest, TheDynamicConverterTakesAnyValue) {
    const DynamicValueConverter converter;
    EXPECT_EQ(converter.from(ValueList{1, "a"}), Value(ValueList{1, "a"}));
    // A null stored value is still read as no value, even by the converter that leaves a mixed
    // list as it is.
    EXPECT_EQ(converter.from(Value()), std::nullopt);
}

}  // namespace
}  // namespace quillmere
