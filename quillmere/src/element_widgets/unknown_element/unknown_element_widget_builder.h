#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/unknown_element/unknown_element_property_factory.h"
#include "quillmere/src/element_widgets/unknown_element/unknown_element_widget.h"

namespace quillmere {

// The view side of the registry's builder for unknown type keys, which hands its args here.
class UnknownElementWidgetBuilder final
    : public DynamicWidgetBuilderOf<UnknownElementWidgetBuilder, UnknownElementPropertyFactory,
                                    UnknownElementWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
