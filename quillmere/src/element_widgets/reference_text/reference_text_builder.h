#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/reference_text/reference_text_property_factory.h"
#include "quillmere/src/element_widgets/reference_text/reference_text_widget.h"

namespace quillmere {

// "reference_text"; every view it makes measures its text afresh.
class ReferenceTextBuilder final
    : public DynamicWidgetBuilderOf<ReferenceTextBuilder, ReferenceTextPropertyFactory,
                                    ReferenceTextWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
