/*
 * Pins down how property entries turn a stored text into an enumeration value. Most of the entries
 * here share one contract, checked by expectAlwaysAnswers from a table of names: a present but
 * unknown value gives a fixed fallback, while an absent one gives the default passed to the entry.
 * Two entries differ and have their own tests: the keyboard kind has no fallback and uses the
 * default for both situations, and the plotter option ignores its default altogether.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "quillmere/src/models/property_entries/boolean_display_type_property_entry.h"
#include "quillmere/src/models/property_entries/date_picker_entry_mode_property_entry.h"
#include "quillmere/src/models/property_entries/date_picker_mode_property_entry.h"
#include "quillmere/src/models/property_entries/date_time_field_picker_mode_property_entry.h"
#include "quillmere/src/models/property_entries/label_display_type_property_entry.h"
#include "quillmere/src/models/property_entries/lookup_type_property_entry.h"
#include "quillmere/src/models/property_entries/option_display_type_property_entry.h"
#include "quillmere/src/models/property_entries/plotter_option_property_entry.h"
#include "quillmere/src/models/property_entries/text_input_type_property_entry.h"
#include "quillmere/src/models/property_entries/time_picker_entry_mode_property_entry.h"
#include "support/printers.h"

namespace quillmere {
namespace {

// Serves both as the entry's name and as the map key, which must agree for pullValueFromMap to
// find the value.
const QString kEntryName = QStringLiteral("display");

// The expectations for one enumeration. The fallback belongs to the entry type and cannot be set
// by the caller; the default is passed to its constructor.
template <typename Enum>
struct EnumKind {
    // Needs at least one pair, because expectAlwaysAnswers takes the front one. The fallback's own
    // name does not belong here: it gives the fallback in any case, so it is listed as
    // unrecognised.
    std::vector<std::pair<const char*, Enum>> recognised;
    Enum fallback;
    // Differs from the fallback, to tell the two apart.
    Enum defaultValue;
    // Near misses: wrong case, shortened or prefixed names, and the name of the fallback itself.
    std::vector<const char*> unrecognised;
};

// An enumeration that always answers: exact names give their value, every other present value
// the fallback, and only an absent value the entry's default.
template <typename Entry, typename Enum>
void expectAlwaysAnswers(const EnumKind<Enum>& kind) {
    const Entry entry(kEntryName, kind.defaultValue);
    for (const auto& [text, value] : kind.recognised) {
        EXPECT_EQ(entry.pullValueFromMap({{kEntryName, QString::fromLatin1(text)}}), value) << text;
        // Every recognised name has a lower-case letter, so its upper-case form is a different
        // text and shows that case matters.
        const QString upper = QString::fromLatin1(text).toUpper();
        EXPECT_EQ(entry.valueOrDefault(upper), kind.fallback) << upper.toStdString();
        // A trailing space is enough to miss, so the text is compared without trimming.
        EXPECT_EQ(entry.valueOrDefault(QString::fromLatin1(text) + QLatin1Char(' ')), kind.fallback)
            << text;
    }
    for (const char* text : kind.unrecognised) {
        EXPECT_EQ(entry.valueOrDefault(QString::fromLatin1(text)), kind.fallback) << text;
    }
    // Numbers and flags count as present values of the wrong kind; 3 is not taken as a position in
    // the enumeration.
    EXPECT_EQ(entry.valueOrDefault(Value(3)), kind.fallback);
    EXPECT_EQ(entry.valueOrDefault(Value(true)), kind.fallback);
    // A null value and a missing key are the same thing to an entry: both lead to the default, not
    // to the fallback.
    EXPECT_EQ(entry.valueOrDefault(Value()), kind.defaultValue);
    EXPECT_EQ(entry.pullValueFromMap({}), kind.defaultValue);
    // Without a default, absence gives no value at all; the fallback does not step in.
    EXPECT_EQ(Entry(kEntryName).pullValueFromMap({}), std::nullopt);
    // A value handed in by code already is of the type.
    EXPECT_EQ(entry.valueOrDefault(holdValue(kind.recognised.front().second)),
              kind.recognised.front().second);
}

TEST(EnumPropertyEntryTest, OptionDisplayNeverReadsTheBooleanButton) {
    using T = OptionDisplayType;
    // "booleanbutton" lands on the horizontal radio buttons like any unknown text. The default is
    // the drop-down list, so the prefixed "OptionDisplayType.dropdownlist" would look right if it
    // fell to the default; expecting radio buttons shows that it does not.
    expectAlwaysAnswers<OptionDisplayTypePropertyEntry, T>(
        {{{"dropdownlist", T::dropdownlist},
          {"multiselectdropdownlist", T::multiselectdropdownlist},
          {"verticalcheckboxes", T::verticalcheckboxes},
          {"horizontalcheckboxes", T::horizontalcheckboxes},
          {"verticalradiobuttons", T::verticalradiobuttons}},
         T::horizontalradiobuttons,
         T::dropdownlist,
         {"booleanbutton", "horizontalradiobuttons", "OptionDisplayType.dropdownlist", ""}});
}

TEST(EnumPropertyEntryTest, BooleanDisplayFallsBackToTheSwitch) {
    using T = BooleanDisplayType;
    // A misspelt setting such as "checkboxonly" shows a plain switch even though the entry's
    // default is the drop-down. "switch" is not taken as short for either switch kind.
    expectAlwaysAnswers<BooleanDisplayTypePropertyEntry, T>(
        {{{"button", T::button},
          {"checkboxOnly", T::checkboxOnly},
          {"checkboxTile", T::checkboxTile},
          {"dropdown", T::dropdown},
          {"switchTile", T::switchTile}},
         T::switchOnly,
         T::dropdown,
         {"switchOnly", "checkboxonly", "switch"}});
}

TEST(EnumPropertyEntryTest, LabelDisplayFallsBackToNormalWhateverTheDefault) {
    using T = LabelDisplayType;
    // "none" is a value in its own right and must not be confused with an absent setting, which
    // gives the default, here note.
    expectAlwaysAnswers<LabelDisplayTypePropertyEntry, T>(
        {{{"heading", T::heading},
          {"importantNote", T::importantNote},
          {"none", T::none},
          {"note", T::note},
          {"termsAndConditions", T::termsAndConditions}},
         T::normal,
         T::note,
         {"Heading", "normal", "important_note"}});
}

TEST(EnumPropertyEntryTest, LookupTypeFallsBackToOther) {
    using T = LookupType;
    // "registerRecord" begins "registerRecordCondition", and both must be told apart, so names are
    // compared whole. For the same reason "register" matches neither and gives other.
    expectAlwaysAnswers<LookupTypePropertyEntry, T>(
        {{{"species", T::species},
          {"contact", T::contact},
          {"registerRecord", T::registerRecord},
          {"registerRecordCondition", T::registerRecordCondition},
          {"onlineServices", T::onlineServices},
          {"planComponent", T::planComponent}},
         T::other,
         T::contact,
         {"other", "Species", "register"}});
}

// Four picker settings, each with a default that differs from its fallback. For the first,
// "datetime" gives dateAndTime only because that is the fallback, while an absent value gives the
// default, date.
TEST(EnumPropertyEntryTest, PickerModesFallBackToTheirUsualMode) {
    using Field = DateTimeFieldPickerMode;
    expectAlwaysAnswers<DateTimeFieldPickerModePropertyEntry, Field>(
        {{{"time", Field::time}, {"date", Field::date}},
         Field::dateAndTime,
         Field::date,
         {"dateAndTime", "datetime"}});
    using Calendar = DatePickerMode;
    // year is both the sole recognised name and the default, so "years" giving day shows that a
    // near miss reaches neither.
    expectAlwaysAnswers<DatePickerModePropertyEntry, Calendar>(
        {{{"year", Calendar::year}}, Calendar::day, Calendar::year, {"day", "years"}});
    using DateEntry = DatePickerEntryMode;
    expectAlwaysAnswers<DatePickerEntryModePropertyEntry, DateEntry>(
        {{{"input", DateEntry::input},
          {"inputOnly", DateEntry::inputOnly},
          {"calendarOnly", DateEntry::calendarOnly}},
         DateEntry::calendar,
         DateEntry::input,
         {"calendar", "inputonly"}});
    using TimeEntry = TimePickerEntryMode;
    expectAlwaysAnswers<TimePickerEntryModePropertyEntry, TimeEntry>(
        {{{"input", TimeEntry::input},
          {"inputOnly", TimeEntry::inputOnly},
          {"dialOnly", TimeEntry::dialOnly}},
         TimeEntry::dial,
         TimeEntry::input,
         {"dial", "DialOnly"}});
}

// There is no fixed fallback here: an unknown text, a number and an absent value all give the
// entry's default, or nothing if it has none. That is why expectAlwaysAnswers cannot be used.
TEST(EnumPropertyEntryTest, KeyboardKindsOutsideTheListGiveTheDefault) {
    const TextInputTypePropertyEntry entry(kEntryName, TextInputType::text);
    const std::pair<const char*, TextInputType> named[] = {
        {"datetime", TextInputType::datetime},
        {"emailAddress", TextInputType::emailAddress},
        {"multiline", TextInputType::multiline},
        {"name", TextInputType::name},
        {"none", TextInputType::none},
        {"number", TextInputType::number},
        {"phone", TextInputType::phone},
        {"streetAddress", TextInputType::streetAddress},
        {"text", TextInputType::text},
        {"twitter", TextInputType::twitter},
        {"url", TextInputType::url},
        {"visiblePassword", TextInputType::visiblePassword},
        {"webSearch", TextInputType::webSearch},
    };
    // The names are checked on an entry without a default. With the default text, a failure to
    // recognise "text" would go unnoticed.
    const TextInputTypePropertyEntry withoutDefault(kEntryName);
    for (const auto& [text, kind] : named) {
        EXPECT_EQ(withoutDefault.valueOrDefault(QString::fromLatin1(text)), kind) << text;
    }
    // "email" is not accepted for emailAddress, and the number 2 is not read as a position in the
    // enumeration.
    for (const Value& other :
         {Value(QStringLiteral("Number")), Value(QStringLiteral("email")), Value(2), Value()}) {
        EXPECT_EQ(entry.valueOrDefault(other), TextInputType::text) << other.toText().toStdString();
        EXPECT_EQ(withoutDefault.valueOrDefault(other), std::nullopt)
            << other.toText().toStdString();
    }
}

TEST(EnumPropertyEntryTest, PlotterOptionIgnoresTheDefault) {
    // The default is multiple so that it would stand out: in the table below that value may come
    // from the text "multiple" and from nothing else.
    const PlotterOptionPropertyEntry entry(kEntryName, PlotterOption::multiple);
    const struct {
        Value value;
        PlotterOption expected;
    } cases[] = {
        {Value(QStringLiteral("notAvailable")), PlotterOption::notAvailable},
        {Value(QStringLiteral("single")), PlotterOption::single},
        {Value(QStringLiteral("multiple")), PlotterOption::multiple},
        {Value(QStringLiteral("Single")), PlotterOption::notAvailable},
        {Value(QStringLiteral("PlotterOption.single")), PlotterOption::notAvailable},
        {Value(1), PlotterOption::notAvailable},
        {Value(), PlotterOption::notAvailable},
    };
    // Wrong case, a type prefix, a number and an absent value all end at notAvailable, so unlike
    // the other entries this one never returns an empty result for them.
    for (const auto& each : cases) {
        EXPECT_EQ(entry.valueOrDefault(each.value), each.expected)
            << each.value.toText().toStdString();
    }
    // A missing key gives notAvailable as well, where the entries checked by expectAlwaysAnswers
    // would return their default.
    EXPECT_EQ(entry.pullValueFromMap({}), PlotterOption::notAvailable);
}

}  // namespace
}  // namespace quillmere
