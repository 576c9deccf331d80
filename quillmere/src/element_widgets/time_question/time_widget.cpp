/*
 * Ties a time-of-day answer to the picker control. Date-times from a preset, from the registry at
 * set-up or from a later change go through reduceToTime, which drops the date. In the other
 * direction, controlSettings hands the model's settings and the present answer to the control, and
 * valueOfPick cuts a pick down to hour and minute.
 */
#include "quillmere/src/element_widgets/time_question/time_widget.h"

#include "quillmere/src/element_widgets/time_question/time_property.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

QString TimeWidget::dateFormat() {
    return timeModel().timeFormat().value_or(QStringLiteral("jm"));
}

std::optional<TimeOfDay> TimeWidget::reduceToTime(const Value& value) const {
    // A date-time at 14:35:50 becomes 14:35. Null gives no time, and anything else is left to the
    // converter.
    if (const DateTime* moment = value.asDateTime()) {
        return TimeOfDay(moment->hour(), moment->minute());
    }
    return value.isNull() ? std::nullopt : converter().from(value);
}

void TimeWidget::setUp() {
    PickerQuestionState::setUp();
    // A date-time stored under the key before this question showed.
    if (!value_) {
        // Reached only when the base set-up found no value. The reduced time is also written to
        // the register, so that it no longer holds the date-time.
        const Value stored = registry().getValue(registryField().fieldId());
        if (stored.asDateTime()) {
            assignValue(reduceToTime(stored));
            valueRegister().setValue(value_);
        }
    }
}

TimeField::TimeSettings TimeWidget::controlSettings(OnPicked onPicked) {
    const TimeProperty& model = timeModel();
    return {.dateFormat = dateFormat(),
            .decoration = pickerDecoration(),
            .enabled = !widgetIsReadonly(),
            .minTime = model.minTime(),
            .initialTime = value_,
            .timeEntryMode = model.timeEntryMode(),
            .maxTime = model.maxTime(),
            .onChanged = std::move(onPicked),
            .selectedTime = value_,
            .clock = registry().clock()};
}

TimeOfDay TimeWidget::valueOfPick(const DateTime& picked) const {
    return TimeOfDay(picked.hour(), picked.minute());
}

std::optional<TimeOfDay> TimeWidget::fromPresetValue(const Value& value) const {
    return reduceToTime(value);
}

void TimeWidget::onValueChanged(const ValueChangeEvent& event) {
    PickerQuestionState::onValueChanged(event);
    // The base class has its turn first; this steps in only if it left no value for a date-time.
    if (!value_ && event.value.asDateTime()) {
        assignValue(reduceToTime(event.value));
    }
}

const TimeProperty& TimeWidget::timeModel() {
    return model<TimeProperty>();
}

}  // namespace quillmere
