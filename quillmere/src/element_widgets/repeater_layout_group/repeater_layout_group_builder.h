#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/repeater_layout_group/repeater_layout_group_property_factory.h"
#include "quillmere/src/element_widgets/repeater_layout_group/repeater_layout_group_widget.h"

namespace quillmere {

// "repeater_layout_group".
class RepeaterLayoutGroupBuilder final
    : public DynamicWidgetBuilderOf<RepeaterLayoutGroupBuilder, RepeaterLayoutGroupPropertyFactory,
                                    RepeaterLayoutGroupWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
