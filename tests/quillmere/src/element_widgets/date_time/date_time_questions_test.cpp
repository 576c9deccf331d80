/*
 * Follows date-time and time questions from their JSON properties to the value stored after a
 * pick. The first two tests read the property models alone; the others use the fixture to press a
 * question's box, work through the date and time dialogs and compare the registry with what was
 * chosen. Between them they cover the picker modes, the ranges that limit a choice, typed input,
 * read-only and cleared questions, stored values that cannot be read, and views that vanish while
 * a dialog is open. Most build several questions in one window, so a loop gives each its own id to
 * keep the stored values apart.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QToolButton>

#include "date_time_fixture.h"
#include "quillmere/src/custom_widgets/clock_dial.h"
#include "quillmere/src/custom_widgets/date_time_form_field.h"
#include "quillmere/src/custom_widgets/input_decorator.h"
#include "quillmere/src/element_widgets/datetime_question/date_time_property.h"
#include "quillmere/src/element_widgets/datetime_question/datetime_property_factory.h"
#include "quillmere/src/element_widgets/time_question/time_property.h"
#include "quillmere/src/element_widgets/time_question/time_property_factory.h"

namespace quillmere::testing {
namespace {

using DateTimeQuestionsTest = DateTimeFixture;

// Left out, the hour and minute give midnight, which is how a date picked without a time is
// stored.
Value local(int year, int month, int day, int hour = 0, int minute = 0) {
    return Value(DateTime::local(year, month, day, hour, minute));
}

// A mode brings its own default format, and an unknown mode such as "weekly" counts as date and
// time. A format that is given is kept whole, even when it has a time part and the mode is a date
// alone.
TEST(DateTimePropertiesTest, ModesDefaultTheirFormatsAndKeepAGivenOne) {
    struct Case {
        const char* args;
        DateTimeFieldPickerMode mode;
        const char* format;
    };
    const std::vector<Case> cases = {
        {R"({})", DateTimeFieldPickerMode::dateAndTime, "yMd|jm"},
        {R"({"mode": "date"})", DateTimeFieldPickerMode::date, "yMd"},
        {R"({"mode": "time"})", DateTimeFieldPickerMode::time, "jm"},
        {R"({"mode": "weekly"})", DateTimeFieldPickerMode::dateAndTime, "yMd|jm"},
        {R"({"mode": "date", "dateFormat": "dd MMM|HH:mm"})", DateTimeFieldPickerMode::date,
         "dd MMM|HH:mm"},
    };
    for (const Case& c : cases) {
        // The map is copied out, not referenced, because the deserialised value it belongs to is a
        // temporary that ends with this statement.
        const ValueMap args = *Serialiser::deSerialize(QString::fromUtf8(c.args), false)->asMap();
        const auto model = std::dynamic_pointer_cast<const DateTimeProperty>(
            DatetimePropertyFactory().produceModel(args));
        ASSERT_TRUE(model) << c.args;
        EXPECT_EQ(model->mode(), c.mode) << c.args;
        EXPECT_EQ(model->dateFormat(), c.format) << c.args;
    }
}

TEST(DateTimePropertiesTest, DefaultsAndJson) {
    const auto dateTime = std::dynamic_pointer_cast<const DateTimeProperty>(
        DatetimePropertyFactory().produceModel({}));
    EXPECT_EQ(dateTime->minDate(), DateTime::utc(1970).toLocal());
    // The model's own upper limit lies far beyond the year 9999; the date picker cuts it down, as
    // the range test below shows.
    EXPECT_EQ(dateTime->maxDate().toUtc().year(), 275760);
    EXPECT_EQ(dateTime->datePickerMode(), DatePickerMode::day);
    EXPECT_EQ(dateTime->dateEntryMode(), DatePickerEntryMode::calendar);
    EXPECT_EQ(dateTime->timeEntryMode(), TimePickerEntryMode::dial);
    EXPECT_TRUE(dateTime->showClearIcon());
    EXPECT_FALSE(dateTime->needsFormField());
    const ValueMap json = dateTime->toJson();
    for (const char* key : {"minDate", "maxDate", "mode", "datePickerMode", "dateEntryMode",
                            "timeEntryMode", "dateFormat"}) {
        EXPECT_NE(json.find(QString::fromUtf8(key)), nullptr) << key;
    }
    EXPECT_EQ(json.find(QStringLiteral("mode"))->toText(), "dateAndTime");

    const ValueMap args =
        *Serialiser::deSerialize(QStringLiteral(R"({"minTime": "08:00", "maxTime": "17:30:15",
                                   "timeEntryMode": "inputOnly"})"),
                                 false)
             ->asMap();
    const auto time =
        std::dynamic_pointer_cast<const TimeProperty>(TimePropertyFactory().produceModel(args));
    EXPECT_EQ(time->minTime(), TimeOfDay(8, 0));
    // A time of day has no seconds here, so 17:30:15 is read as 17:30 and written back in the same
    // short form.
    EXPECT_EQ(time->maxTime(), TimeOfDay(17, 30));
    EXPECT_EQ(time->timeFormat(), "jm");
    EXPECT_EQ(time->timeEntryMode(), TimePickerEntryMode::inputOnly);
    EXPECT_EQ(time->toJson().find(QStringLiteral("maxTime"))->toText(), "17:30");
}

// Walks the whole default path: pressing the box opens the date picker on the fixed day,
// confirming a day opens the time picker at the fixed 10:20, and confirming a time stores both as
// one value. Along with it the question's ~!changed value becomes true.
TEST_F(DateTimeQuestionsTest, DateAndTimeArePickedInTurnAndShownInEnNz) {
    DateTimeWidget* question = dateTime();
    DateTimeField* field = question->dateTimeField();
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->shownText());
    press(field->box());
    DatePickerDialog* dates = datePicker();
    ASSERT_NE(dates, nullptr);
    EXPECT_EQ(dates->selectedDate(), QDate(2025, 3, 14));
    EXPECT_EQ(dates->headline()->font().pixelSize(), DatePickerDialog::kHeadlineSize);
    pickDay(QDate(2025, 3, 20));
    TimePickerDialog* times = timePicker();
    ASSERT_NE(times, nullptr);
    EXPECT_EQ(times->selectedTime(), TimeOfDay(10, 20));
    EXPECT_TRUE(times->showsDial());
    // The standard picker keeps a 12-hour clock.
    EXPECT_TRUE(times->pmButton()->isVisibleTo(times));
    pickTime(TimeOfDay(16, 5));
    settle();
    EXPECT_EQ(stored(QStringLiteral("when")), local(2025, 3, 20, 16, 5));
    EXPECT_EQ(stored(QStringLiteral("when~!changed")), Value(true));
    EXPECT_EQ(question->dateTimeField()->shownText(),
              QString::fromUtf8(u8"20/03/2025 4:05\u202Fpm"));
    EXPECT_EQ(question->dateTimeField()->box()->textLabel()->text(),
              QString::fromUtf8(u8"20/03/2025 4:05\u202Fpm"));
}

TEST_F(DateTimeQuestionsTest, DismissingAPickerKeepsWhatTheModeSays) {
    struct Case {
        const char* args;
        // True dismisses the date picker at once; false picks 20 March and then dismisses the time
        // picker if one opens.
        bool dismissDate;
        Value stored;
    };
    const std::vector<Case> cases = {
        // The date picker dismissed: nothing, in every mode that has one.
        {R"({})", true, Value()},
        {R"({"mode": "date"})", true, Value()},
        // The time picker dismissed after a date: the date at midnight.
        {R"({})", false, local(2025, 3, 20)},
        // A date alone never opens the time picker.
        {R"({"mode": "date"})", false, local(2025, 3, 20)},
    };
    int index = 0;
    for (const Case& c : cases) {
        // The ids d0 to d3 keep the rows apart. Under a shared id, a date stored by one row would
        // be the starting value of the next.
        const QString id = QStringLiteral("d%1").arg(index++);
        DateTimeWidget* question = dateTime(QString::fromUtf8(c.args), id);
        press(question->dateTimeField()->box());
        if (c.dismissDate) {
            dismiss<DatePickerDialog>();
        } else {
            pickDay(QDate(2025, 3, 20));
            // In date mode no time picker follows, and dismiss() would fail if it found no dialog,
            // so its presence is tested first.
            if (timePicker()) {
                dismiss<TimePickerDialog>();
            }
        }
        settle();
        EXPECT_EQ(timePicker(), nullptr) << c.args;
        EXPECT_EQ(stored(id), c.stored) << c.args;
    }
    // The time mode: a dismissed time picker changes nothing, a picked time is today's.
    DateTimeWidget* clock = dateTime(QStringLiteral(R"({"mode": "time"})"), QStringLiteral("t"));
    press(clock->dateTimeField()->box());
    EXPECT_EQ(datePicker(), nullptr);
    dismiss<TimePickerDialog>();
    settle();
    EXPECT_TRUE(stored(QStringLiteral("t")).isNull());
    press(clock->dateTimeField()->box());
    pickTime(TimeOfDay(7, 45));
    settle();
    EXPECT_EQ(stored(QStringLiteral("t")), local(2025, 3, 14, 7, 45));
    EXPECT_EQ(clock->dateTimeField()->shownText(), QString::fromUtf8(u8"7:45\u202Fam"));
}

// The opening day is the question's value, or today without one, moved to the nearest end of the
// range when it lies outside. A default of 10 February 2025 with a range ending on 31 January
// opens on 31 January, and a default in 1955 opens on the first day of 1970.
TEST_F(DateTimeQuestionsTest, TheDatePickerOpensInsideItsRange) {
    struct Case {
        const char* args;
        QDate opensOn;
        // The first and last day are read from the calendar itself, which is what stops a user
        // from choosing beyond them.
        QDate first;
        QDate last;
    };
    const std::vector<Case> cases = {
        {R"({})", QDate(2025, 3, 14), QDate(1970, 1, 1), QDate(9999, 12, 31)},
        // A first date in the future: that date, not the last one.
        {R"({"minDate": "2025-06-01"})", QDate(2025, 6, 1), QDate(2025, 6, 1), QDate(9999, 12, 31)},
        {R"({"maxDate": "2024-12-24"})", QDate(2024, 12, 24), QDate(1970, 1, 1),
         QDate(2024, 12, 24)},
        {R"({"defaultValue": "1955-04-02T08:00:00"})", QDate(1970, 1, 1), QDate(1970, 1, 1),
         QDate(9999, 12, 31)},
        {R"({"minDate": "2025-01-01", "maxDate": "2025-01-31",
             "defaultValue": "2025-02-10T09:00:00"})",
         QDate(2025, 1, 31), QDate(2025, 1, 1), QDate(2025, 1, 31)},
        // The first date after the last: that day only.
        {R"({"minDate": "2025-05-05", "maxDate": "2025-01-01"})", QDate(2025, 5, 5),
         QDate(2025, 5, 5), QDate(2025, 5, 5)},
    };
    int index = 0;
    for (const Case& c : cases) {
        DateTimeWidget* question =
            dateTime(QString::fromUtf8(c.args), QStringLiteral("r%1").arg(index++));
        press(question->dateTimeField()->box());
        DatePickerDialog* picker = datePicker();
        ASSERT_NE(picker, nullptr) << c.args;
        EXPECT_EQ(picker->selectedDate(), c.opensOn) << c.args;
        EXPECT_EQ(picker->calendar()->minimumDate(), c.first) << c.args;
        EXPECT_EQ(picker->calendar()->maximumDate(), c.last) << c.args;
        dismiss<DatePickerDialog>();
    }
}

// A stored value sets the start of both pickers. Choosing another date does not reset the time:
// the second dialog still opens at 14:45, the seconds of the default being dropped, and only the
// confirmed 9:00 replaces it.
TEST_F(DateTimeQuestionsTest, TheTimePickerStartsAtThePreviousTimeAfterAnotherDate) {
    DateTimeWidget* question =
        dateTime(QStringLiteral(R"({"defaultValue": "2024-05-01T14:45:10"})"));
    EXPECT_EQ(question->dateTimeField()->shownText(),
              QString::fromUtf8(u8"1/05/2024 2:45\u202Fpm"));
    press(question->dateTimeField()->box());
    EXPECT_EQ(datePicker()->selectedDate(), QDate(2024, 5, 1));
    pickDay(QDate(2024, 6, 9));
    EXPECT_EQ(timePicker()->selectedTime(), TimeOfDay(14, 45));
    pickTime(TimeOfDay(9, 0));
    settle();
    EXPECT_EQ(stored(QStringLiteral("when")), local(2024, 6, 9, 9, 0));
}

// The entry mode decides two things: which page a dialog opens on, and whether the button that
// changes the page is offered. The modes ending in Only take that button away, while plain "input"
// opens on the fields and keeps it.
TEST_F(DateTimeQuestionsTest, EntryModesChooseThePageAndTheSwitch) {
    struct Case {
        const char* args;
        bool yearList;
        bool input;
        bool dateSwitch;
        bool dial;
        bool timeSwitch;
    };
    const std::vector<Case> cases = {
        {R"({})", false, false, true, true, true},
        {R"({"datePickerMode": "year"})", true, false, true, true, true},
        {R"({"dateEntryMode": "input", "timeEntryMode": "input"})", false, true, true, false, true},
        {R"({"dateEntryMode": "inputOnly", "timeEntryMode": "inputOnly"})", false, true, false,
         false, false},
        {R"({"dateEntryMode": "calendarOnly", "timeEntryMode": "dialOnly"})", false, false, false,
         true, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        DateTimeWidget* question =
            dateTime(QString::fromUtf8(c.args), QStringLiteral("e%1").arg(index++));
        press(question->dateTimeField()->box());
        DatePickerDialog* dates = datePicker();
        ASSERT_NE(dates, nullptr);
        EXPECT_EQ(dates->showsYearList(), c.yearList) << c.args;
        EXPECT_EQ(dates->showsInput(), c.input) << c.args;
        // isVisibleTo() asks whether the button would show inside its dialog, so the answer
        // depends on the button and not on the state of the window around it.
        EXPECT_EQ(dates->entrySwitch()->isVisibleTo(dates), c.dateSwitch) << c.args;
        // Confirming the untouched date moves on to the time picker. This works on the input page
        // too, because its field is already filled with the starting day.
        QTest::mouseClick(dates->okButton(), Qt::LeftButton);
        TimePickerDialog* times = timePicker();
        ASSERT_NE(times, nullptr);
        EXPECT_EQ(times->showsDial(), c.dial) << c.args;
        EXPECT_EQ(times->entrySwitch()->isVisibleTo(times), c.timeSwitch) << c.args;
        dismiss<TimePickerDialog>();
    }
}

TEST_F(DateTimeQuestionsTest, TypedDatesAndTheYearListPickWithinRange) {
    DateTimeWidget* question = dateTime(QStringLiteral(
        R"({"mode": "date", "dateEntryMode": "input", "minDate": "2020-01-01",
            "maxDate": "2030-12-31"})"));
    press(question->dateTimeField()->box());
    DatePickerDialog* picker = datePicker();
    EXPECT_EQ(picker->dateInput()->text(), "14/03/2025");
    // Two kinds of refusal are told apart. 31 February has the right shape but is no real day, so
    // it counts as badly formed like "hello"; 1 January 2031 is a real day but lies after the
    // maximum.
    for (const auto& [typed, error] :
         std::vector<std::pair<QString, QString>>{{"31/02/2025", "Invalid format."},
                                                  {"hello", "Invalid format."},
                                                  {"1/01/2031", "Out of range."}}) {
        picker->dateInput()->setText(typed);
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
        // A refused OK leaves the dialog open with the error under the field, so the next text can
        // be typed into the same picker.
        EXPECT_TRUE(picker->isVisible()) << typed.toStdString();
        EXPECT_EQ(picker->inputError()->text(), error) << typed.toStdString();
    }
    picker->dateInput()->setText(QStringLiteral("3/7/2027"));
    QTest::mouseClick(picker->okButton(), Qt::LeftButton);
    settle();
    // The day comes first and leading zeros are optional: 3/7/2027 is 3 July, not 7 March.
    EXPECT_EQ(stored(QStringLiteral("when")), local(2027, 7, 3));

    DateTimeWidget* years = dateTime(
        QStringLiteral(R"({"mode": "date", "datePickerMode": "year", "minDate": "2020-01-01",
            "maxDate": "2030-06-30"})"),
        QStringLiteral("y"));
    press(years->dateTimeField()->box());
    picker = datePicker();
    ASSERT_TRUE(picker->showsYearList());
    // Both end years count: 2020 to 2030 makes eleven rows, so row 10 is the year 2030.
    EXPECT_EQ(picker->yearList()->count(), 11);
    QListWidgetItem* year = picker->yearList()->item(10);
    // A list receives its clicks through the viewport, and visualItemRect() is given in the
    // viewport's coordinates, so the click has to go there and not to the list itself.
    QTest::mouseClick(picker->yearList()->viewport(), Qt::LeftButton, {},
                      picker->yearList()->visualItemRect(year).center());
    // The same day in 2030 lies beyond the range: the last day is taken.
    EXPECT_FALSE(picker->showsYearList());
    EXPECT_EQ(picker->selectedDate(), QDate(2030, 3, 14));
}

TEST_F(DateTimeQuestionsTest, ReadOnlyQuestionsShowTheirValueAndTakeNoPresses) {
    for (const char* args : {R"({"readonlyIf": true, "defaultValue": "2024-05-01T14:45:00"})"}) {
        DateTimeWidget* question = dateTime(QString::fromUtf8(args));
        PickerInputBox* box = question->dateTimeField()->box();
        EXPECT_EQ(box->textLabel()->text(), QString::fromUtf8(u8"1/05/2024 2:45\u202Fpm"));
        // The box still shows its value but refuses the mouse and the Space key alike, and offers
        // no clear icon.
        EXPECT_FALSE(box->isPressable());
        press(box);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        EXPECT_EQ(datePicker(), nullptr);
        EXPECT_FALSE(box->trailing()->isVisibleTo(box));
    }
    // A completed form locks every question.
    TimeWidget* later = time(QStringLiteral(R"({"defaultValue": "09:30"})"));
    // The lock also reaches a question that was built earlier and was open to presses until now,
    // which is why the key is set only after the question exists.
    registry->setValue(QStringLiteral("Form~!Completed"), Value(true));
    settle();
    press(later->timeField()->box());
    EXPECT_EQ(timePicker(), nullptr);
    EXPECT_EQ(later->timeField()->shownText(), QString::fromUtf8(u8"9:30\u202Fam"));
}

TEST_F(DateTimeQuestionsTest, TheClearIconClearsTheStoredValue) {
    // The value is in the registry before the question is built, so the question starts out filled
    // without a default.
    registry->setValue(QStringLiteral("when"), local(2024, 5, 1, 14, 45));
    DateTimeWidget* question = dateTime();
    PickerInputBox* box = question->dateTimeField()->box();
    // The picker icon and the clear icon take turns: a filled box shows the clear icon, an empty
    // one the picker icon. Clearing swaps them back and leaves a null value in the registry.
    EXPECT_FALSE(box->iconLabel()->isVisibleTo(box));
    auto* clear = qobject_cast<QToolButton*>(box->trailing());
    ASSERT_NE(clear, nullptr);
    ASSERT_TRUE(clear->isVisibleTo(box));
    QTest::mouseClick(clear, Qt::LeftButton);
    settle();
    EXPECT_TRUE(stored(QStringLiteral("when")).isNull());
    box = question->dateTimeField()->box();
    EXPECT_FALSE(question->dateTimeField()->shownText());
    EXPECT_TRUE(box->iconLabel()->isVisibleTo(box));
    EXPECT_FALSE(box->trailing()->isVisibleTo(box));
    // No clear icon when the definition turns it off.
    DateTimeWidget* kept =
        dateTime(QStringLiteral(R"({"showClearIcon": false, "defaultValue": "2024-05-01"})"),
                 QStringLiteral("kept"));
    EXPECT_FALSE(kept->dateTimeField()->box()->trailing()->isVisibleTo(kept->dateTimeField()));
}

// Pins down an order: a picked value reaches the registry before the form field runs its check, so
// a check that looks into the registry sees the new answer. It must hold both for the field the
// question hands out and for the one it keeps inside.
TEST_F(DateTimeQuestionsTest, APickIsTheQuestionsChangeBeforeTheFormFieldHearsIt) {
    for (const bool needsFormField : {false, true}) {
        const QString id = needsFormField ? QStringLiteral("outer") : QStringLiteral("own");
        DateTimeWidget* question =
            dateTime(QStringLiteral(R"({"mode": "date", "needsFormField": %1})")
                         .arg(needsFormField ? "true" : "false"),
                     id);
        RegistryFormField<DateTime>* field = question->formField();
        // Without needsFormField the question offers no form field to the outside, so its inner
        // one is looked up among its children.
        if (!needsFormField) {
            EXPECT_EQ(field, nullptr);
            field = question->findChild<DateTimeFormField*>();
        }
        ASSERT_NE(field, nullptr) << needsFormField;
        std::vector<Value> storeWhenChecked;
        // With validation always on, the check runs as the value changes and no explicit
        // validate() call is needed.
        field->setAutovalidateMode(AutovalidateMode::always);
        field->setValueCheck([this, &storeWhenChecked, id](const std::optional<DateTime>&) {
            // The stored value is noted at the moment of the check. Reading it after the pick
            // would not show which of the two came first.
            storeWhenChecked.push_back(stored(id));
            return std::optional<QString>();
        });
        press(question->dateTimeField()->box());
        pickDay(QDate(2025, 4, 1));
        ASSERT_FALSE(storeWhenChecked.empty()) << needsFormField;
        // The check may also have run before the pick, so only the last entry has to hold the new
        // date.
        EXPECT_EQ(storeWhenChecked.back(), local(2025, 4, 1)) << needsFormField;
        EXPECT_EQ(field->value(), DateTime::local(2025, 4, 1)) << needsFormField;
        settle();
    }
}

TEST_F(DateTimeQuestionsTest, ErrorsShowInTheBox) {
    DateTimeWidget* question = dateTime(QStringLiteral(R"({"requiredIf": true})"));
    auto* own = question->findChild<DateTimeFormField*>();
    ASSERT_NE(own, nullptr);
    // One failed validation has to appear in two places: as the error text drawn in the box, and
    // under the question's ~!error key, from which containers learn of it.
    EXPECT_FALSE(own->validate());
    settle();
    const InputDecorator* decorator = question->dateTimeField()->box()->decorator();
    EXPECT_EQ(decorator->decoration().errorText, "*This field is required");
    EXPECT_TRUE(decorator->errorLine()->isVisibleTo(question->dateTimeField()));
    EXPECT_EQ(stored(QStringLiteral("when~!error")),
              Value(QStringLiteral("*This field is required")));
}

// A value that cannot be read as a date or a time is shown as nothing, but it is not overwritten
// or cleared. "25:61" looks like a time, yet neither its hour nor its minute exists.
TEST_F(DateTimeQuestionsTest, UnreadableStoredValuesShowNothingAndStayStored) {
    registry->setValue(QStringLiteral("when"), Value(QStringLiteral("next tuesday")));
    registry->setValue(QStringLiteral("at"), Value(QStringLiteral("25:61")));
    DateTimeWidget* question = dateTime();
    TimeWidget* clock = time();
    EXPECT_FALSE(question->dateTimeField()->shownText());
    EXPECT_FALSE(clock->timeField()->shownText());
    EXPECT_EQ(stored(QStringLiteral("when")), Value(QStringLiteral("next tuesday")));
    EXPECT_EQ(stored(QStringLiteral("at")), Value(QStringLiteral("25:61")));
    // An odd format is written literally.
    DateTimeWidget* odd =
        dateTime(QStringLiteral(R"({"dateFormat": "'", "defaultValue": "2024-05-01"})"),
                 QStringLiteral("o"));
    EXPECT_TRUE(odd->dateTimeField()->shownText());
}

// A time question accepts a full date and time and keeps just the hour and minute. The default
// 2024-05-01T14:45:10 is stored as 14:45, and a date-time written to the registry later, 6:10:59,
// is read as 6:10. A time the user picks is stored as a plain time of day.
TEST_F(DateTimeQuestionsTest, ATimeQuestionKeepsTheHourAndMinuteOfADateTime) {
    TimeWidget* fromText = time(QStringLiteral(R"({"defaultValue": "2024-05-01T14:45:10"})"));
    EXPECT_EQ(stored(QStringLiteral("at")), Value(TimeOfDay(14, 45)));
    EXPECT_EQ(fromText->timeField()->shownText(), QString::fromUtf8(u8"2:45\u202Fpm"));
    registry->setValue(QStringLiteral("at"), Value(DateTime::local(2024, 5, 1, 6, 10, 59)));
    settle();
    EXPECT_EQ(fromText->value(), TimeOfDay(6, 10));
    EXPECT_EQ(fromText->timeField()->shownText(), QString::fromUtf8(u8"6:10\u202Fam"));
    press(fromText->timeField()->box());
    pickTime(TimeOfDay(21, 5));
    settle();
    EXPECT_EQ(stored(QStringLiteral("at")), Value(TimeOfDay(21, 5)));
}

// The picker opens at the current time, moved into the range when needed: at 7:00 it opens at
// 8:00, at 18:00 it opens at 17:30, and at 10:20 it stays where it is.
TEST_F(DateTimeQuestionsTest, TheTimeRangeChoosesTheStartAndRefusesOtherTimes) {
    struct Case {
        DateTime now;
        TimeOfDay opensAt;
    };
    const std::vector<Case> cases = {
        {DateTime::local(2025, 3, 14, 10, 20), TimeOfDay(10, 20)},
        {DateTime::local(2025, 3, 14, 7, 0), TimeOfDay(8, 0)},
        {DateTime::local(2025, 3, 14, 18, 0), TimeOfDay(17, 30)},
    };
    int index = 0;
    for (const Case& c : cases) {
        setNow(c.now);
        TimeWidget* question = time(QStringLiteral(R"({"minTime": "08:00", "maxTime": "17:30"})"),
                                    QStringLiteral("range%1").arg(index++));
        press(question->timeField()->box());
        TimePickerDialog* picker = timePicker();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->selectedTime(), c.opensAt);
        // The range picker shows the 12-hour clock of the date-and-time picker.
        EXPECT_TRUE(picker->pmButton()->isVisibleTo(picker));
        dismiss<TimePickerDialog>();
    }
    // The last row left the clock at 18:00, so it is put back before the refusal is tried.
    setNow(kNow);
    TimeWidget* question = time(QStringLiteral(R"({"minTime": "08:00", "maxTime": "17:30"})"));
    press(question->timeField()->box());
    TimePickerDialog* picker = timePicker();
    // Whole hours can be chosen when any part of them lies in the range. 17 is offered although
    // the range ends at 17:30, so the exact limit is checked again on OK.
    EXPECT_FALSE(picker->dial()->isChoosable(7));
    EXPECT_TRUE(picker->dial()->isChoosable(8));
    EXPECT_TRUE(picker->dial()->isChoosable(17));
    EXPECT_FALSE(picker->dial()->isChoosable(18));
    // Setting the time directly goes past the dial, which would not offer 18, so that the check
    // behind OK is reached.
    picker->setTime(TimeOfDay(18, 0));
    QTest::mouseClick(picker->okButton(), Qt::LeftButton);
    MessageDialog* shown = message();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->message()->text(), "Enter a time between 08:00 and 17:30");
    EXPECT_EQ(shown->okButton()->text(), "OK");
    QTest::mouseClick(shown->okButton(), Qt::LeftButton);
    EXPECT_EQ(message(), nullptr);
    // The message is closed, but the picker stays open underneath for another try. The next one,
    // 17:30, is the maximum itself and is accepted, so the limits belong to the range.
    EXPECT_TRUE(picker->isVisible());
    pickTime(TimeOfDay(17, 30));
    settle();
    EXPECT_EQ(stored(QStringLiteral("at")), Value(TimeOfDay(17, 30)));
}

TEST_F(DateTimeQuestionsTest, RangeMessagesAndAnEmptyRange) {
    struct Case {
        std::optional<TimeOfDay> min;
        std::optional<TimeOfDay> max;
        std::optional<QString> message;
    };
    const std::vector<Case> cases = {
        {TimeOfDay(8, 0), TimeOfDay(17, 30), "Enter a time between 08:00 and 17:30"},
        {std::nullopt, TimeOfDay(9, 5), "Enter a time on or before 09:05"},
        {TimeOfDay(7, 5), std::nullopt, "Enter a time on or after 07:05"},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const TimeRange range{c.min, c.max};
        // Either end may be missing, and the message names only the ends that exist. A range
        // without ends has no message at all.
        EXPECT_EQ(range.failureMessage(), c.message);
        // No time at all passes in each of these ranges; whether an answer is needed is a matter
        // for requiredIf.
        EXPECT_TRUE(range.isSelectable(std::nullopt));
    }
    const TimeRange evening{TimeOfDay(18, 0), std::nullopt};
    // 9:00 lies before the only limit, so it is raised to that limit, 18:00.
    EXPECT_EQ(evening.setToValidTime(TimeOfDay(9, 0)), TimeOfDay(18, 0));
    EXPECT_TRUE(evening.isSelectable(TimeOfDay(18, 0)));

    // A minimum after the maximum: no time can be confirmed.
    TimeWidget* question = time(QStringLiteral(R"({"minTime": "17:00", "maxTime": "09:00"})"));
    press(question->timeField()->box());
    TimePickerDialog* picker = timePicker();
    for (const TimeOfDay& tried : {TimeOfDay(17, 0), TimeOfDay(9, 0), TimeOfDay(12, 0)}) {
        picker->setTime(tried);
        QTest::mouseClick(picker->okButton(), Qt::LeftButton);
        MessageDialog* shown = message();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->message()->text(), "Enter a time between 17:00 and 09:00");
        QTest::mouseClick(shown->okButton(), Qt::LeftButton);
    }
    dismiss<TimePickerDialog>();
    settle();
    EXPECT_TRUE(stored(QStringLiteral("at")).isNull());
}

// The question's own mode is used as its id, which keeps the four questions apart. Note the
// difference from the date-and-time picker above, where "dialOnly" does open on the dial.
TEST_F(DateTimeQuestionsTest, TimeEntryModesOfTheRangePicker) {
    struct Case {
        const char* mode;
        bool dial;
    };
    // Every mode but the dial itself opens on the fields.
    for (const Case& c : std::vector<Case>{
             {"dial", true}, {"dialOnly", false}, {"input", false}, {"inputOnly", false}}) {
        TimeWidget* question = time(QStringLiteral(R"({"timeEntryMode": "%1"})").arg(c.mode),
                                    QString::fromUtf8(c.mode));
        press(question->timeField()->box());
        TimePickerDialog* picker = timePicker();
        ASSERT_NE(picker, nullptr) << c.mode;
        EXPECT_EQ(picker->showsDial(), c.dial) << c.mode;
        dismiss<TimePickerDialog>();
    }
}

TEST_F(DateTimeQuestionsTest, TheDialAndTheFieldsPickATime) {
    TimeWidget* question = time();
    press(question->timeField()->box());
    TimePickerDialog* picker = timePicker();
    ClockDial* dial = picker->dial();
    // The 12-hour dial: the afternoon first, then its three o'clock.
    QTest::mouseClick(picker->pmButton(), Qt::LeftButton);
    QTest::mouseClick(dial, Qt::LeftButton, {}, dial->positionOf(15).toPoint());
    EXPECT_EQ(picker->selectedTime().hour(), 15);
    // Choosing the hour turns the dial over to the minutes, so the second position stands for
    // minute 40 and not for an hour.
    QTest::mouseClick(dial, Qt::LeftButton, {}, dial->positionOf(40).toPoint());
    EXPECT_EQ(picker->selectedTime(), TimeOfDay(15, 40));
    QTest::mouseClick(picker->entrySwitch(), Qt::LeftButton);
    ASSERT_FALSE(picker->showsDial());
    // Changing one field leaves the other alone: the hour stays 15 and the time goes from 15:40 to
    // 15:07. The switch to the fields has kept the time chosen on the dial.
    picker->minuteInput()->setValue(7);
    EXPECT_EQ(picker->selectedTime(), TimeOfDay(15, 7));
    QTest::mouseClick(picker->okButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(stored(QStringLiteral("at")), Value(TimeOfDay(15, 7)));
}

TEST_F(DateTimeQuestionsTest, AViewDestroyedWhileADialogIsOpenWritesNothing) {
    // The stages are the moments at which the view can vanish: 0 with the date picker open, 1 with
    // the time picker open after a date was picked, 2 with the time picker of the time mode.
    for (const int stage : {0, 1, 2}) {
        DateTimeWidget* question =
            stage < 2 ? dateTime() : dateTime(QStringLiteral(R"({"mode": "time"})"));
        press(question->dateTimeField()->box());
        if (stage == 1) {
            pickDay(QDate(2025, 3, 20));
            ASSERT_NE(timePicker(), nullptr);
        }
        delete lastView();
        settle();
        EXPECT_EQ(datePicker(), nullptr);
        EXPECT_EQ(timePicker(), nullptr);
        // At stage 1 a day has already been confirmed. Dismissing the time picker would store that
        // day at midnight, but losing the view must not count as a dismissal, so nothing is
        // stored.
        EXPECT_TRUE(stored(QStringLiteral("when")).isNull()) << stage;
    }
    // The range message goes with its view too.
    TimeWidget* question = time(QStringLiteral(R"({"maxTime": "09:05"})"));
    press(question->timeField()->box());
    // 10:00 is past the maximum of 9:05, so OK brings up the message on top of the open picker,
    // and the view is deleted with both showing.
    timePicker()->setTime(TimeOfDay(10, 0));
    QTest::mouseClick(timePicker()->okButton(), Qt::LeftButton);
    ASSERT_NE(message(), nullptr);
    delete lastView();
    settle();
    EXPECT_EQ(message(), nullptr);
    EXPECT_TRUE(stored(QStringLiteral("at")).isNull());
}

}  // namespace
}  // namespace quillmere::testing
