#pragma once

#include "quillmere/src/element_widgets/dynamic_widget/dynamic_widget_builder.h"
#include "quillmere/src/element_widgets/slider/slider_property_factory.h"
#include "quillmere/src/element_widgets/slider/slider_widget.h"

namespace quillmere {

// "slider".
class SliderBuilder final
    : public DynamicWidgetBuilderOf<SliderBuilder, SliderPropertyFactory, SliderWidget> {
public:
    using DynamicWidgetBuilderOf::DynamicWidgetBuilderOf;
};

}  // namespace quillmere
