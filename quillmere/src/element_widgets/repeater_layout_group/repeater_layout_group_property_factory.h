#pragma once

#include "quillmere/src/element_widgets/layout_group/fixed_start_property_factory.h"
#include "quillmere/src/element_widgets/repeater_layout_group/repeater_layout_group_property.h"

namespace quillmere {

// Adds index (none); an instance always starts open.
class RepeaterLayoutGroupPropertyFactory final
    : public FixedStartPropertyFactory<RepeaterLayoutGroupProperty, true> {
public:
    RepeaterLayoutGroupPropertyFactory();
};

}  // namespace quillmere
