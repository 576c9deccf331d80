#pragma once

#include "quillmere/src/custom_widgets/date_time_form_field.h"
#include "quillmere/src/element_widgets/input_question/picker_question_state.h"

namespace quillmere {

class DateTimeProperty;

// "datetime_question": a date, a time or both picked between minDate and maxDate and shown with
// dateFormat in the locale en_NZ.
class DateTimeWidget final
    : public PickerQuestionState<DateTime, DateTimeField, DateTimeFormField> {
    Q_OBJECT

public:
    using PickerQuestionState::PickerQuestionState;

    DateTimeField* dateTimeField() const { return pickerControl(); }
    // The display format of the model's dateFormat.
    QString dateFormat();

protected:
    DateTimeField::Settings controlSettings(OnPicked onPicked) override;
    DateTime valueOfPick(const DateTime& picked) const override { return picked; }

private:
    const DateTimeProperty& dateTimeModel();
};

}  // namespace quillmere
