#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/section/section_property_factory.h"
#include "quillmere/src/element_widgets/section/section_widget.h"

namespace quillmere {

// "section".
class SectionBuilder final
    : public DynamicWidgetBuilderOf<SectionBuilder, SectionPropertyFactory, SectionWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
