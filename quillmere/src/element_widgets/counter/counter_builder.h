#pragma once

#include "quillmere/src/element_widgets/counter/counter_property_factory.h"
#include "quillmere/src/element_widgets/counter/counter_widget.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"

namespace quillmere {

// "counter".
class CounterBuilder final
    : public DynamicWidgetBuilderOf<CounterBuilder, CounterPropertyFactory, CounterWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
