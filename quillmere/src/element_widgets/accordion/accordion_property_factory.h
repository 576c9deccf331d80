#pragma once

#include "quillmere/src/element_widgets/accordion/accordion_property.h"
#include "quillmere/src/element_widgets/layout_group/fixed_start_property_factory.h"

namespace quillmere {

// Adds expandedIndex (-1); an accordion always starts closed.
class AccordionPropertyFactory final : public FixedStartPropertyFactory<AccordionProperty, false> {
public:
    AccordionPropertyFactory();
};

}  // namespace quillmere
