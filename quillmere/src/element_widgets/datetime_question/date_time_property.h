#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property.h"
#include "quillmere/src/models/property_entries/date_picker_entry_mode.h"
#include "quillmere/src/models/property_entries/date_picker_mode.h"
#include "quillmere/src/models/property_entries/date_time_field_picker_mode.h"
#include "quillmere/src/models/property_entries/time_picker_entry_mode.h"

namespace quillmere {

// "datetime_question": a date, a time of day or both, by mode; the value is always a full
// date-time, picked between minDate and maxDate and shown with dateFormat.
class DateTimeProperty final : public InputQuestionProperty {
public:
    DateTimeProperty(const PropertyMap& map, ValueMap args);

    QString typeName() const override;
    ValueMap toJson() const override;

    const DateTime& minDate() const { return minDate_; }
    const DateTime& maxDate() const { return maxDate_; }
    const QString& dateFormat() const { return dateFormat_; }
    DateTimeFieldPickerMode mode() const { return mode_; }
    DatePickerMode datePickerMode() const { return datePickerMode_; }
    DatePickerEntryMode dateEntryMode() const { return dateEntryMode_; }
    TimePickerEntryMode timeEntryMode() const { return timeEntryMode_; }

private:
    DateTime minDate_;
    DateTime maxDate_;
    QString dateFormat_;
    DateTimeFieldPickerMode mode_;
    DatePickerMode datePickerMode_;
    DatePickerEntryMode dateEntryMode_;
    TimePickerEntryMode timeEntryMode_;
};

}  // namespace quillmere
