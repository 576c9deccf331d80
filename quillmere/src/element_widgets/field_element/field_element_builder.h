#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/field_element/field_element_property_factory.h"
#include "quillmere/src/element_widgets/field_element/field_element_widget.h"

namespace quillmere {

// "field_element".
class FieldElementBuilder final
    : public DynamicWidgetBuilderOf<FieldElementBuilder, FieldElementPropertyFactory,
                                    FieldElementWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
