#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/time_question/time_property_factory.h"
#include "quillmere/src/element_widgets/time_question/time_widget.h"

namespace quillmere {

// "time_question".
class TimeBuilder final
    : public DynamicWidgetBuilderOf<TimeBuilder, TimePropertyFactory, TimeWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
