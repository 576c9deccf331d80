#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/repeater/repeater_property_factory.h"
#include "quillmere/src/element_widgets/repeater/repeater_widget.h"

namespace quillmere {

// "repeater".
class RepeaterBuilder final
    : public DynamicWidgetBuilderOf<RepeaterBuilder, RepeaterPropertyFactory, RepeaterWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
