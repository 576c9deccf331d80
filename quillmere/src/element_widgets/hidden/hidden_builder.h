#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/hidden/hidden_property_factory.h"
#include "quillmere/src/element_widgets/hidden/hidden_widget.h"

namespace quillmere {

// "hidden".
class HiddenBuilder final
    : public DynamicWidgetBuilderOf<HiddenBuilder, HiddenPropertyFactory, HiddenWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
