/*
 * Checks how each kind of property entry converts a loosely typed Value into its own type, and
 * when it gives the default instead. Most tests pass a table of cases to expectReadings, which
 * reads every value twice: directly, and out of a map under the entry's name. Defaults are picked
 * so that a default is seldom mistaken for a converted value. The last tests cover entries that
 * read more than one key, values put in by code, and the rule that entries are identified by name
 * alone, on which PropertyEntrySet relies.
 */
#include "quillmere/src/models/property_entries/property_entry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/models/property_entries/auto_validate_mode_property_entry.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/date_time_property_entry.h"
#include "quillmere/src/models/property_entries/double_property_entry.h"
#include "quillmere/src/models/property_entries/dynamic_property_entry.h"
#include "quillmere/src/models/property_entries/integer_property_entry.h"
#include "quillmere/src/models/property_entries/option_items_property_entry.h"
#include "quillmere/src/models/property_entries/property_entry_set.h"
#include "quillmere/src/models/property_entries/string_list_property_entry.h"
#include "quillmere/src/models/property_entries/string_property_entry.h"
#include "quillmere/src/models/property_entries/time_of_day_property_entry.h"
#include "quillmere/src/models/property_entries/validator_property_entry.h"
#include "quillmere/src/validators/unknown_validator_exception.h"
#include "support/printers.h"

namespace quillmere {
namespace {

// expectReadings stores the values under this key, so an entry passed to it must be constructed
// with the same name.
const QString kName = QStringLiteral("setting");

template <typename T>
struct EntryCase {
    Value value;
    // Optional because an entry without a default returns nothing when it cannot read the value.
    std::optional<T> expected;
};

// Each case through valueOrDefault and, under the entry's name, through pullValueFromMap.
template <typename Entry, typename T>
void expectReadings(const Entry& entry, std::initializer_list<EntryCase<T>> cases) {
    for (const EntryCase<T>& each : cases) {
        const std::string name = each.value.toText().toStdString();
        EXPECT_EQ(entry.valueOrDefault(each.value), each.expected) << name;
        // For a null Value the key is present in the map, so this also shows that a stored null
        // counts as absent and brings in the default.
        EXPECT_EQ(entry.pullValueFromMap(ValueMap{{kName, each.value}}), each.expected) << name;
    }
}

// Numbers and flags are turned into text instead of being refused. The real 12.0 becomes "12.0"
// and the whole number 12 becomes "12", so the kind of number stays visible. An empty text is
// still a text and does not bring in the default.
TEST(PropertyEntryTest, TextSettingsTakeTheTextFormOfOtherValues) {
    const StringPropertyEntry entry(kName, QStringLiteral("fallback"));
    expectReadings<StringPropertyEntry, QString>(
        entry, {
                   {Value(QStringLiteral("kept")), QStringLiteral("kept")},
                   {Value(QString()), QString()},
                   {Value(12), QStringLiteral("12")},
                   {Value(true), QStringLiteral("true")},
                   {Value(1.5), QStringLiteral("1.5")},
                   {Value(12.0), QStringLiteral("12.0")},
                   {Value(), QStringLiteral("fallback")},
               });
    EXPECT_EQ(StringPropertyEntry(kName).pullValueFromMap({}), std::nullopt);
}

TEST(PropertyEntryTest, TextListSettingsReadOnlyLists) {
    const StringListPropertyEntry entry(kName, QStringList{QStringLiteral("default")});
    // Elements take their text form, so 2 and false become "2" and "false". An empty list is a
    // valid setting and stays empty, but a lone text is not wrapped into a list; it gives the
    // default.
    expectReadings<StringListPropertyEntry, QStringList>(
        entry, {
                   {Value(ValueList{Value("a"), Value(2), Value(false)}),
                    QStringList{QStringLiteral("a"), QStringLiteral("2"), QStringLiteral("false")}},
                   {Value(ValueList{}), QStringList{}},
                   {Value(QStringLiteral("a")), QStringList{QStringLiteral("default")}},
                   {Value(), QStringList{QStringLiteral("default")}},
               });
}

// Reals are cut towards zero, so -12.9 gives -12 and not -13. Texts are stricter: "12.5" is
// refused although the real 12.9 is accepted. Spaces around the digits are ignored, but not
// between them.
TEST(PropertyEntryTest, WholeNumberSettingsTruncateRealsAndReadTexts) {
    // 7 is not the result of any conversion in the table, so wherever it appears the value was
    // refused.
    const IntegerPropertyEntry entry(kName, 7);
    // Hexadecimal texts may carry a sign in front of the prefix: "0x1F" is 16 + 15 = 31 and
    // "-0x10" is -16. Both ends of the 64-bit range are readable, and one beyond gives the default
    // instead of wrapping. A real such as 1e300 or NaN has to be caught before the conversion,
    // because casting it to an integer is undefined in C++.
    expectReadings<IntegerPropertyEntry, qint64>(
        entry,
        {
            {Value(42), 42},
            {Value(12.9), 12},
            {Value(-12.9), -12},
            {Value(QStringLiteral("12")), 12},
            {Value(QStringLiteral(" -12 ")), -12},
            {Value(QStringLiteral("0x1F")), 31},
            {Value(QStringLiteral("-0x10")), -16},
            {Value(QStringLiteral("9223372036854775807")), std::numeric_limits<qint64>::max()},
            {Value(QStringLiteral("-9223372036854775808")), std::numeric_limits<qint64>::min()},
            // Out of range, not whole, or not a number: the default.
            {Value(QStringLiteral("9223372036854775808")), 7},
            {Value(QStringLiteral("12.5")), 7},
            {Value(QStringLiteral("1e3")), 7},
            {Value(QStringLiteral("1 2")), 7},
            {Value(QStringLiteral("")), 7},
            {Value(true), 7},
            {Value(1e300), 7},
            {Value(std::numeric_limits<double>::quiet_NaN()), 7},
            {Value(), 7},
        });
}

TEST(PropertyEntryTest, RealNumberSettingsWidenWholeNumbersAndReadTexts) {
    const DoublePropertyEntry entry(kName, 0.5);
    // Exponents and a missing leading zero are allowed, so ".5e-1" is 0.05. "Infinity" must be
    // written with its capital, a comma is not a decimal point, and a flag is not read as 0 or 1.
    expectReadings<DoublePropertyEntry, double>(
        entry, {
                   {Value(2.25), 2.25},
                   {Value(3), 3.0},
                   {Value(QStringLiteral("3.5")), 3.5},
                   {Value(QStringLiteral(" -1e3 ")), -1000.0},
                   {Value(QStringLiteral(".5e-1")), 0.05},
                   {Value(QStringLiteral("Infinity")), std::numeric_limits<double>::infinity()},
                   {Value(QStringLiteral("-Infinity")), -std::numeric_limits<double>::infinity()},
                   {Value(QStringLiteral("abc")), 0.5},
                   {Value(QStringLiteral("1,5")), 0.5},
                   {Value(QStringLiteral("infinity")), 0.5},
                   {Value(false), 0.5},
                   {Value(), 0.5},
               });
    // Checked apart from the table because NaN is unequal to itself, so EXPECT_EQ would fail on a
    // correct result. The sign in front is accepted.
    const std::optional<double> notANumber = entry.valueOrDefault(Value(QStringLiteral("-NaN")));
    ASSERT_TRUE(notANumber.has_value());
    EXPECT_TRUE(std::isnan(*notANumber));
}

// "yes" and "true" in any case mean true, and every other present value means false, including the
// number 1 and " yes" with its leading space. The default is true, so each false in the table
// comes from the value and not from the default.
TEST(PropertyEntryTest, FlagSettingsAlwaysAnswerOnceAValueIsPresent) {
    const BooleanPropertyEntry entry(kName, true);
    expectReadings<BooleanPropertyEntry, bool>(entry, {
                                                          {Value(false), false},
                                                          {Value(QStringLiteral("Yes")), true},
                                                          {Value(QStringLiteral("TRUE")), true},
                                                          {Value(QStringLiteral("no")), false},
                                                          {Value(QStringLiteral(" yes")), false},
                                                          {Value(0), false},
                                                          {Value(1), false},
                                                          {Value(), true},
                                                      });
    // Without a default an absent flag stays unset; it does not become false.
    EXPECT_EQ(BooleanPropertyEntry(kName).valueOrDefault(Value()), std::nullopt);
}

// A text ending in Z is read as UTC, and one without a zone as local time. The number 20240301
// gives the same date as the text "20240301", while a date in words gives the default.
TEST(PropertyEntryTest, DateTimeSettingsReadTheStoredGrammar) {
    // A UTC date far from those in the table, so it cannot be taken for one of the local results.
    const DateTime fallback = DateTime::utc(2000);
    const DateTimePropertyEntry entry(kName, fallback);
    expectReadings<DateTimePropertyEntry, DateTime>(
        entry,
        {
            {Value(DateTime::local(2024, 3, 1, 8)), DateTime::local(2024, 3, 1, 8)},
            {Value(QStringLiteral("2024-03-01T08:30:00Z")), DateTime::utc(2024, 3, 1, 8, 30)},
            {Value(QStringLiteral("2024-03-01 08:30")), DateTime::local(2024, 3, 1, 8, 30)},
            {Value(QStringLiteral("20240301")), DateTime::local(2024, 3, 1)},
            {Value(QStringLiteral("1 March 2024")), fallback},
            {Value(20240301), DateTime::local(2024, 3, 1)},
            {Value(), fallback},
        });
}

// The hour needs both digits: "09", "0930" and "09:30" are read, "9:30" is not. Seconds and
// fractions are accepted but dropped, so "23:59:59.999" gives 23:59 and is not rounded up to
// midnight. The number 930 is refused, although "0930" as text is fine.
TEST(PropertyEntryTest, TimeSettingsNeedATwoDigitHour) {
    const TimeOfDay fallback(6, 0);
    const TimeOfDayPropertyEntry entry(kName, fallback);
    expectReadings<TimeOfDayPropertyEntry, TimeOfDay>(
        entry, {
                   {Value(TimeOfDay(13, 5)), TimeOfDay(13, 5)},
                   {Value(QStringLiteral("09:30")), TimeOfDay(9, 30)},
                   {Value(QStringLiteral("0930")), TimeOfDay(9, 30)},
                   {Value(QStringLiteral("09:30:15")), TimeOfDay(9, 30)},
                   {Value(QStringLiteral("09")), TimeOfDay(9, 0)},
                   {Value(QStringLiteral("23:59:59.999")), TimeOfDay(23, 59)},
                   {Value(QStringLiteral("9:30")), fallback},
                   {Value(QStringLiteral("half past nine")), fallback},
                   {Value(QStringLiteral("")), fallback},
                   {Value(930), fallback},
                   {Value(), fallback},
               });
}

TEST(PropertyEntryTest, DynamicSettingsTakeAnyValueUnchanged) {
    // Just an absent value brings in this default; false is a value like any other and is passed
    // through.
    const DynamicPropertyEntry entry(kName, Value(QStringLiteral("default")));
    const Value list(ValueList{Value(1), Value("two")});
    const Value map(ValueMap{{QStringLiteral("a"), 1}});
    expectReadings<DynamicPropertyEntry, Value>(entry,
                                                {
                                                    {Value(12), Value(12)},
                                                    {Value(false), Value(false)},
                                                    {list, list},
                                                    {map, map},
                                                    {Value(), Value(QStringLiteral("default"))},
                                                });
}

TEST(PropertyEntryTest, OptionListsReadEveryElementAsAnOptionObject) {
    const OptionItemsPropertyEntry entry(kName);
    const Value options(ValueList{
        Value(ValueMap{{QStringLiteral("value"), QStringLiteral("a")},
                       {QStringLiteral("text"), QStringLiteral("Apple")}}),
        Value(ValueMap{{QStringLiteral("value"), QStringLiteral("b")},
                       {QStringLiteral("text"), QStringLiteral("Banana")},
                       {QStringLiteral("enabled"), false}}),
    });
    const std::optional<OptionItems> items = entry.valueOrDefault(options);
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 2U);
    EXPECT_EQ((*items)[0].value(), QStringLiteral("a"));
    EXPECT_EQ((*items)[1].value(), QStringLiteral("b"));
    EXPECT_FALSE((*items)[1].enabled());
    // An option that does not mention "enabled" is enabled; the second one has to switch it off
    // explicitly.
    EXPECT_TRUE((*items)[0].enabled());

    // An empty list as default can be told from no value at all, so the checks below show that the
    // default was really used.
    const OptionItemsPropertyEntry withDefault(kName, OptionItems{});
    // One bad element spoils the whole list: a proper option followed by the number 3 gives the
    // default, not a list with one option.
    for (const Value& unusable :
         {Value(QStringLiteral("a,b")), Value(ValueList{Value(QStringLiteral("a"))}),
          Value(ValueList{options.asList()->front(), Value(3)}), Value()}) {
        EXPECT_EQ(withDefault.valueOrDefault(unusable), OptionItems{})
            << unusable.toText().toStdString();
    }
}

TEST(PropertyEntryTest, ValidatorSettingsReadTheDefinitionsRuleList) {
    const ValidatorPropertyEntry entry(QStringLiteral("validators"));
    const ValueMap args{
        {QStringLiteral("validators"),
         ValueList{Value(ValueMap{{QStringLiteral("type"), QStringLiteral("required")}})}}};
    const std::optional<ValueValidators> rules = entry.pullValueFromMap(args);
    ASSERT_TRUE(rules.has_value());
    // The first argument is the field's label, which goes in front of the message: "*This field"
    // and " is required".
    EXPECT_EQ(rules->validate(QStringLiteral("*This field"), QString()),
              QStringLiteral("*This field is required"));

    // An empty rule list gives no validators at all instead of an empty set, the same as a text or
    // an absent value, so callers have a single case to test for.
    for (const Value& none : {Value(ValueList{}), Value(QStringLiteral("required")), Value()}) {
        EXPECT_EQ(entry.valueOrDefault(none).has_value(), false) << none.toText().toStdString();
    }
    // A list of the right shape with an unknown rule type throws. Giving the default here would
    // silently drop a check that the definition asks for.
    const Value unknown(
        ValueList{Value(ValueMap{{QStringLiteral("type"), QStringLiteral("postcode")}})});
    EXPECT_THROW(entry.valueOrDefault(unknown), UnknownValidatorException);
}

TEST(PropertyEntryTest, AutovalidateModeReadsTheWholeArgs) {
    // This entry looks at a second key, "autovalidate", besides the one it is named after. A
    // single value is therefore not enough to test it, and the cases are whole argument maps.
    const AutoValidateModePropertyEntry entry(QStringLiteral("autovalidateMode"));
    const QString flag = QStringLiteral("autovalidate");
    const QString mode = QStringLiteral("autovalidateMode");
    // The flag follows the rules of boolean settings: true or "YES" gives always, and anything
    // else that is present gives disabled, even the number 1. The mode is matched with case and
    // may carry the prefix "AutovalidateMode." but no other. An unknown mode gives nothing, as the
    // entry has no default.
    const struct {
        ValueMap args;
        std::optional<AutovalidateMode> expected;
    } cases[] = {
        {{{flag, true}}, AutovalidateMode::always},
        {{{flag, QStringLiteral("YES")}}, AutovalidateMode::always},
        {{{flag, false}}, AutovalidateMode::disabled},
        {{{flag, 1}}, AutovalidateMode::disabled},
        // The flag wins over the mode.
        {{{flag, false}, {mode, QStringLiteral("always")}}, AutovalidateMode::disabled},
        {{{mode, QStringLiteral("onUserInteraction")}}, AutovalidateMode::onUserInteraction},
        {{{mode, QStringLiteral("AutovalidateMode.onUnfocus")}}, AutovalidateMode::onUnfocus},
        {{{mode, QStringLiteral("disabled")}}, AutovalidateMode::disabled},
        {{{mode, QStringLiteral("Always")}}, std::nullopt},
        {{{mode, QStringLiteral("Other.always")}}, std::nullopt},
        {{{mode, 1}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(entry.pullValueFromMap(each.args), each.expected)
            << Value(each.args).toText().toStdString();
    }
}

TEST(PropertyEntryTest, CodeHandedValuesAreTakenOnlyWhenOfTheType) {
    using Callback = std::function<int(bool)>;
    // The base template is used directly, with a type that has no textual form, so a value can
    // come only from code that wraps one.
    const PropertyEntry<Callback> entry(QStringLiteral("onChanged"));
    // The lambda is made a Callback before it is wrapped, so the type held is exactly the one the
    // entry asks for. Calling the result with true and getting 1 shows that the function itself
    // arrives.
    const std::optional<Callback> callback = entry.pullValueFromMap(
        {{QStringLiteral("onChanged"), holdValue(Callback([](bool on) { return on ? 1 : 2; }))}});
    ASSERT_TRUE(callback.has_value());
    EXPECT_EQ((*callback)(true), 1);
    // A text under the right name is of the wrong type and counts as no value; it does not throw.
    EXPECT_EQ(entry.pullValueFromMap({{QStringLiteral("onChanged"), QStringLiteral("x")}}),
              std::nullopt);
    EXPECT_EQ(entry.pullValueFromMap({}), std::nullopt);
}

TEST(PropertyEntryTest, EntriesAreTheSameSettingByNameAlone) {
    const StringPropertyEntry textTitle(QStringLiteral("title"), QStringLiteral("a"));
    const IntegerPropertyEntry numberTitle(QStringLiteral("title"), 3);
    const StringPropertyEntry label(QStringLiteral("label"));
    // Neither the value type nor the default takes part in the comparison, so a text entry and a
    // number entry named "title" are equal.
    EXPECT_TRUE(textTitle == numberTitle);
    EXPECT_FALSE(textTitle == label);
    // Equal entries must have equal hashes, or hashed containers would keep both of them.
    EXPECT_EQ(qHash(textTitle), qHash(numberTitle));

    PropertyEntrySet set;
    set.append(std::make_shared<StringPropertyEntry>(textTitle));
    set.append(std::make_shared<StringPropertyEntry>(label));
    // Appending a second "title" removes the first and puts the new one at the end, so the order
    // becomes label, title. Replacing it in place would leave title at the front.
    set.append(std::make_shared<IntegerPropertyEntry>(numberTitle));
    ASSERT_EQ(set.size(), 2);
    EXPECT_EQ((*set.begin())->name(), QStringLiteral("label"));
    const PropertyEntryBase* title = set.find(QStringLiteral("title"));
    ASSERT_NE(title, nullptr);
    // The later entry must be the one that was kept, which its dynamic type shows.
    EXPECT_NE(dynamic_cast<const IntegerPropertyEntry*>(title), nullptr);
    // any_cast needs the exact type, so the default has to be held as qint64; held as int it would
    // throw.
    EXPECT_EQ(std::any_cast<qint64>(title->defaultAsAny()), 3);
    // Reading through the untyped base still applies the entry's own conversion: 12.9 is cut to
    // 12.
    EXPECT_EQ(std::any_cast<qint64>(title->pullAnyFromMap({{QStringLiteral("title"), 12.9}})), 12);
    EXPECT_FALSE(label.hasDefault());
    // With no value and no default the untyped result is itself empty; it does not hold an empty
    // optional, so has_value() is enough to tell.
    EXPECT_FALSE(label.pullAnyFromMap({}).has_value());
}

}  // namespace
}  // namespace quillmere
