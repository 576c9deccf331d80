#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/form/form_property_factory.h"
#include "quillmere/src/element_widgets/form/form_widget.h"

namespace quillmere {

// The element builder of "dynamic_form"; DynamicFormBuilder::dynamicForm makes it.
class FormWidgetBuilder final
    : public DynamicWidgetBuilderOf<FormWidgetBuilder, FormPropertyFactory, FormWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
