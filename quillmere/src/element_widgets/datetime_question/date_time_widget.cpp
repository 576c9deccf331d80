/*
 * Translates the question's model and current value into the settings of a date-time field; the
 * picker base class receives them through controlSettings.
 */
#include "quillmere/src/element_widgets/datetime_question/date_time_widget.h"

#include "quillmere/src/element_widgets/datetime_question/date_time_property.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

QString DateTimeWidget::dateFormat() {
    return dateTimeModel().dateFormat();
}

DateTimeField::Settings DateTimeWidget::controlSettings(OnPicked onPicked) {
    const DateTimeProperty& model = dateTimeModel();
    // The current value serves both as the selected date and as the date the picker opens on.
    // Designated initializers must follow the order in which Settings declares its members, so a
    // new one has to go in its matching place. The clock comes from the registry, so the field
    // works with the same one as the registry.
    return {.onDateSelected = std::move(onPicked),
            .selectedDate = value_,
            .firstDate = model.minDate(),
            .lastDate = model.maxDate(),
            .initialDate = value_,
            .initialDatePickerMode = model.datePickerMode(),
            .decoration = pickerDecoration(),
            .dateFormat = model.dateFormat(),
            .enabled = !widgetIsReadonly(),
            .use24hFormat = false,
            .mode = model.mode(),
            .initialEntryMode = model.dateEntryMode(),
            .initialTimePickerEntryMode = model.timeEntryMode(),
            .clock = registry().clock()};
}

const DateTimeProperty& DateTimeWidget::dateTimeModel() {
    return model<DateTimeProperty>();
}

}  // namespace quillmere
