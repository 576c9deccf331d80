#pragma once

#include "quillmere/src/element_widgets/accordion/accordion_child_property_factory.h"
#include "quillmere/src/element_widgets/accordion/accordion_child_widget.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"

namespace quillmere {

// "accordion_child".
class AccordionChildBuilder final
    : public DynamicWidgetBuilderOf<AccordionChildBuilder, AccordionChildPropertyFactory,
                                    AccordionChildWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
