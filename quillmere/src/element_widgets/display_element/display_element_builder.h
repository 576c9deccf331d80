#pragma once

#include "quillmere/src/element_widgets/display_element/display_element_property_factory.h"
#include "quillmere/src/element_widgets/display_element/display_element_widget.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"

namespace quillmere {

// "display_element".
class DisplayElementBuilder final
    : public DynamicWidgetBuilderOf<DisplayElementBuilder, DisplayElementPropertyFactory,
                                    DisplayElementWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
