#pragma once

#include "quillmere/src/custom_widgets/date_time_field.h"
#include "quillmere/src/custom_widgets/picker_form_field.h"

namespace quillmere {

// The registry form field of a date-time question, around its date-time field.
class DateTimeFormField final
    : public PickerFormField<DateTime, DateTimeField, DateTimeField::Settings> {
public:
    using PickerFormField::PickerFormField;
};

}  // namespace quillmere
