#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/form_element/form_element_property_factory.h"
#include "quillmere/src/element_widgets/form_element/form_element_widget.h"

namespace quillmere {

// "form_element"; also the builder of kinds whose widgets are not built yet.
class FormElementBuilder final
    : public DynamicWidgetBuilderOf<FormElementBuilder, FormElementPropertyFactory,
                                    FormElementWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
