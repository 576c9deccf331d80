#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/label_element/label_element_property_factory.h"
#include "quillmere/src/element_widgets/label_element/label_element_widget.h"

namespace quillmere {

// "label_element".
class LabelElementBuilder final
    : public DynamicWidgetBuilderOf<LabelElementBuilder, LabelElementPropertyFactory,
                                    LabelElementWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
