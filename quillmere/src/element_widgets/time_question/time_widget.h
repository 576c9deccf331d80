#pragma once

#include "quillmere/src/custom_widgets/time_form_field.h"
#include "quillmere/src/element_widgets/input_question/picker_question_state.h"

namespace quillmere {

class TimeProperty;

// "time_question": a time of day picked between minTime and maxTime and shown with timeFormat.
// A date-time given to it (a default, a calculated value, another's write) keeps only its hour
// and minute.
class TimeWidget final : public PickerQuestionState<TimeOfDay, TimeField, TimeFormField> {
    Q_OBJECT

public:
    using PickerQuestionState::PickerQuestionState;

    TimeField* timeField() const { return pickerControl(); }
    QString dateFormat();

    // The hour and minute of a date-time; a time of day or its text as the converter reads it.
    std::optional<TimeOfDay> reduceToTime(const Value& value) const;

protected:
    void setUp() override;
    TimeField::TimeSettings controlSettings(OnPicked onPicked) override;
    TimeOfDay valueOfPick(const DateTime& picked) const override;
    std::optional<TimeOfDay> fromPresetValue(const Value& value) const override;
    void onValueChanged(const ValueChangeEvent& event) override;

private:
    const TimeProperty& timeModel();
};

}  // namespace quillmere
