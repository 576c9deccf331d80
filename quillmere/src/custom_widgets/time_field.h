#pragma once

#include "quillmere/src/custom_widgets/date_time_field.h"
#include "quillmere/src/custom_widgets/time_range.h"

namespace quillmere {

// A date-time field for a time of day, optionally between a minimum and a maximum. Its picker
// shows a 24-hour clock that starts at a selectable time, greys out the others and never returns
// one of them: confirming one shows the range message instead. Times travel as today's date at
// that time.
class TimeField final : public DateTimeField {
    Q_OBJECT

public:
    struct TimeSettings {
        QString dateFormat;
        std::optional<InputDecoration> decoration;
        bool enabled = true;
        std::optional<TimeOfDay> minTime;
        std::optional<TimeOfDay> initialTime;
        TimePickerEntryMode timeEntryMode = TimePickerEntryMode::dial;
        std::optional<TimeOfDay> maxTime;
        std::function<void(const DateTime&)> onChanged;
        std::optional<TimeOfDay> selectedTime;
        Clock clock = systemClock();
    };

    using DateTimeField::DateTimeField;

    void configure(TimeSettings settings, const ElementContext& context);
    const TimeRange& range() const { return range_; }

    // Today (by the clock) at the time; seconds and smaller parts those of now.
    static DateTime todayAt(const TimeOfDay& time, const DateTime& now);
    // The dial for the dial mode, the fields for every other.
    static TimePickerEntryMode rangePickerEntryMode(TimePickerEntryMode mode);

protected:
    QCoro::Task<std::optional<TimeOfDay>> showMaterialTimePicker(
        TimeOfDay initial, TimePickerEntryMode entryMode) override;

private:
    TimeRange range_;
};

}  // namespace quillmere
