#pragma once

#include "quillmere/src/element_widgets/boolean_question/boolean_property_factory.h"
#include "quillmere/src/element_widgets/boolean_question/boolean_widget.h"
#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"

namespace quillmere {

// "boolean".
class BooleanBuilder final
    : public DynamicWidgetBuilderOf<BooleanBuilder, BooleanPropertyFactory, BooleanWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
