#pragma once

#include <QCoroTask>
#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "quillmere/src/arg_processors/clock.h"
#include "quillmere/src/core/time_of_day.h"
#include "quillmere/src/custom_widgets/input_decoration.h"
#include "quillmere/src/element_widgets/element_context.h"
#include "quillmere/src/models/property_entries/date_picker_entry_mode.h"
#include "quillmere/src/models/property_entries/date_picker_mode.h"
#include "quillmere/src/models/property_entries/date_time_field_picker_mode.h"
#include "quillmere/src/models/property_entries/time_picker_entry_mode.h"

namespace quillmere {

class PickerInputBox;
class TimePickerDialog;

// Shows a date-time formatted in a picker box and, when pressed, picks a new one: the date
// picker for the date modes, then the time picker for the time modes, each awaited. A
// dismissed date picker changes nothing; a dismissed time picker keeps the picked date at
// midnight in date-and-time mode and changes nothing in time mode. Nothing is reported once the
// field has gone.
class DateTimeField : public QWidget {
    Q_OBJECT

public:
    struct Settings {
        std::function<void(const DateTime&)> onDateSelected;
        std::optional<DateTime> selectedDate;
        DateTime firstDate = DateTime::local(1900);
        DateTime lastDate = DateTime::local(2100);
        std::optional<DateTime> initialDate;
        DatePickerMode initialDatePickerMode = DatePickerMode::day;
        std::optional<InputDecoration> decoration;
        QString dateFormat;
        bool enabled = true;
        bool use24hFormat = false;
        DateTimeFieldPickerMode mode = DateTimeFieldPickerMode::dateAndTime;
        DatePickerEntryMode initialEntryMode = DatePickerEntryMode::calendar;
        TimePickerEntryMode initialTimePickerEntryMode = TimePickerEntryMode::dial;
        Clock clock = systemClock();
    };

    explicit DateTimeField(QWidget* parent = nullptr);
    ~DateTimeField() override;

    void configure(Settings settings, const ElementContext& context);
    const Settings& settings() const { return settings_; }
    PickerInputBox* box() const { return box_; }
    // What the box shows: the selected date-time in the display format, none without one.
    std::optional<QString> shownText() const;

    // The moment the pickers start at: the selected date-time, else the initial date, else now,
    // brought into firstDate..lastDate (the nearer end); firstDate when the range is empty.
    static DateTime initialMoment(const Settings& settings, const DateTime& now);

    // The picking sequence of a press.
    QCoro::Task<> selectDate();

protected:
    // Opens the date picker on the day of the moment; the day picked, or none when dismissed.
    virtual QCoro::Task<std::optional<QDate>> showMaterialDatePicker(DateTime initial);
    // Opens the time picker at the time; the time picked, or none when dismissed.
    virtual QCoro::Task<std::optional<TimeOfDay>> showMaterialTimePicker(
        TimeOfDay initial, TimePickerEntryMode entryMode);

    // Opens the time picker and waits: its time when confirmed.
    static QCoro::Task<std::optional<TimeOfDay>> awaitTimePicker(TimePickerDialog* dialog);

private:
    void press();

    PickerInputBox* box_;
    Settings settings_;
    // Cleared when the field goes, so a sequence under way ends without reporting.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quillmere
