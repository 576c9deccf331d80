#pragma once

#include "quillmere/src/element_widgets/form_element/form_element_property_factory.h"

namespace quillmere {

// Adds requiredIf (false); upperPadding defaults to 16.0.
class ContainerElementPropertyFactory : public FormElementPropertyFactory {
public:
    ContainerElementPropertyFactory();

    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
