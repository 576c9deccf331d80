#pragma once

#include "quillmere/src/element_widgets/accordion/accordion_property_factory.h"
#include "quillmere/src/element_widgets/accordion/accordion_widget.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"

namespace quillmere {

// "accordion".
class AccordionBuilder final
    : public DynamicWidgetBuilderOf<AccordionBuilder, AccordionPropertyFactory, AccordionWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
