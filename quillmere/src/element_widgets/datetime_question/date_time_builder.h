#pragma once

#include "quillmere/src/element_widgets/datetime_question/date_time_widget.h"
#include "quillmere/src/element_widgets/datetime_question/datetime_property_factory.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"

namespace quillmere {

// "datetime_question".
class DateTimeBuilder final
    : public DynamicWidgetBuilderOf<DateTimeBuilder, DatetimePropertyFactory, DateTimeWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
