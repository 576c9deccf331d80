#pragma once

#include "quillmere/src/element_widgets/input_question/input_question_property_factory.h"
#include "quillmere/src/models/property_entries/date_time_field_picker_mode.h"

namespace quillmere {

// Adds minDate (the Unix epoch), maxDate (the last representable instant), mode (date and
// time), datePickerMode (day), timeEntryMode (dial), dateEntryMode (calendar), addLabel and
// needsFormField (false). dateFormat is the given text, else the mode's: "yMd", "jm" or
// "yMd|jm".
class DatetimePropertyFactory final : public InputQuestionPropertyFactory {
public:
    DatetimePropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;

    static QString defaultDateFormat(DateTimeFieldPickerMode mode);
};

}  // namespace quillmere
