#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/layout_group/layout_group_property_factory.h"
#include "quillmere/src/element_widgets/layout_group/layout_group_widget.h"

namespace quillmere {

// "layout_group".
class LayoutGroupBuilder final
    : public DynamicWidgetBuilderOf<LayoutGroupBuilder, LayoutGroupPropertyFactory,
                                    LayoutGroupWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
