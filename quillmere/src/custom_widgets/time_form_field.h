#pragma once

#include "quillmere/src/custom_widgets/picker_form_field.h"
#include "quillmere/src/custom_widgets/time_field.h"

namespace quillmere {

// The registry form field of a time question, around its time field.
class TimeFormField final : public PickerFormField<TimeOfDay, TimeField, TimeField::TimeSettings> {
public:
    using PickerFormField::PickerFormField;
};

}  // namespace quillmere
