#pragma once

#include "quillmere/src/element_widgets/layout_group/fixed_start_property_factory.h"
#include "quillmere/src/element_widgets/section/section_property.h"

namespace quillmere {

// The layout group's entries; a section always starts open.
using SectionPropertyFactory = FixedStartPropertyFactory<SectionProperty, true>;

}  // namespace quillmere
