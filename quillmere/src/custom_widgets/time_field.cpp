/*
 * Adapts a date-time field to times of day by turning each TimeOfDay into today's date at that
 * time before handing it to the base class. The limits stay here in range_, and the picker gets a
 * copy when it opens, for choosing its start time and for refusing a confirmation.
 */
#include "quillmere/src/custom_widgets/time_field.h"

#include "quillmere/src/custom_widgets/message_dialog.h"
#include "quillmere/src/custom_widgets/time_picker_dialog.h"

namespace quillmere {

DateTime TimeField::todayAt(const TimeOfDay& time, const DateTime& now) {
    // At 14:20:31 now, a time of 09:15 becomes today at 09:15:31.
    return DateTime::local(now.year(), now.month(), now.day(), time.hour(), time.minute(),
                           now.second(), now.millisecond(), now.microsecond());
}

TimePickerEntryMode TimeField::rangePickerEntryMode(TimePickerEntryMode mode) {
    // Only dial and input come out of this, the two modes in which the dialog offers its page
    // switch; dialOnly, too, becomes input.
    return mode == TimePickerEntryMode::dial ? TimePickerEntryMode::dial
                                             : TimePickerEntryMode::input;
}

void TimeField::configure(TimeSettings settings, const ElementContext& context) {
    range_ = TimeRange{settings.minTime, settings.maxTime};
    // One reading serves both times, so they cannot fall on different days around midnight. It
    // must come before the clock is moved into the base settings.
    const DateTime now = settings.clock();
    std::optional<DateTime> initial;
    if (settings.initialTime) {
        initial = todayAt(*settings.initialTime, now);
    }
    std::optional<DateTime> selected;
    if (settings.selectedTime) {
        selected = todayAt(*settings.selectedTime, now);
    }
    DateTimeField::configure({.onDateSelected = std::move(settings.onChanged),
                              .selectedDate = selected,
                              .initialDate = initial,
                              .decoration = std::move(settings.decoration),
                              .dateFormat = settings.dateFormat,
                              .enabled = settings.enabled,
                              .mode = DateTimeFieldPickerMode::time,
                              .initialTimePickerEntryMode = settings.timeEntryMode,
                              .clock = std::move(settings.clock)},
                             context);
}

QCoro::Task<std::optional<TimeOfDay>> TimeField::showMaterialTimePicker(
    TimeOfDay initial, TimePickerEntryMode entryMode) {
    const TimeRange range = range_;
    TimeOfDay start = initial;
    // A start outside the limits is replaced by one the range accepts, so the dialog does not open
    // on a time it would refuse.
    if (range.hasLimits() && !range.isSelectable(start)) {
        start = range.setToValidTime(start);
    }
    // The same 12-hour clock as the date-and-time picker and the shown value; only the range
    // message writes its limits on the 24-hour clock.
    TimePickerDialog::Settings settings{
        .initialTime = start, .entryMode = rangePickerEntryMode(entryMode), .use24h = false};
    // Left unset without limits, which lets the dialog accept every time.
    if (range.hasLimits()) {
        settings.range = range;
    }
    auto* dialog = new TimePickerDialog(std::move(settings), this);
    // The text is copied into the callback, since the optional ends with this block. Without a
    // message, a refused confirmation just leaves the dialog open.
    if (const std::optional<QString> message = range.failureMessage()) {
        dialog->setOnFailValidation(
            [dialog, text = *message] { MessageDialog::show(text, dialog); });
    }
    return awaitTimePicker(dialog);
}

}  // namespace quillmere
