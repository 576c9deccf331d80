#pragma once

#include "quillmere/src/element_widgets/container_element/container_element_property_factory.h"
#include "quillmere/src/element_widgets/container_element/container_element_widget.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"

namespace quillmere {

// "container_element".
class ContainerElementBuilder final
    : public DynamicWidgetBuilderOf<ContainerElementBuilder, ContainerElementPropertyFactory,
                                    ContainerElementWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
