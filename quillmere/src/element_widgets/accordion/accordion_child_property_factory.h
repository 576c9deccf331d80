#pragma once

#include "quillmere/src/element_widgets/accordion/accordion_child_property.h"
#include "quillmere/src/element_widgets/layout_group/fixed_start_property_factory.h"

namespace quillmere {

// The layout group's entries; an accordion child always starts open.
using AccordionChildPropertyFactory = FixedStartPropertyFactory<AccordionChildProperty, true>;

}  // namespace quillmere
