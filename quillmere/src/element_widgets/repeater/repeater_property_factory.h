#pragma once

#include "quillmere/src/element_widgets/container_element/container_element_property_factory.h"

namespace quillmere {

// Adds the repeater's defaults, captions, limit and deletion rule; upperPadding is always 0.0.
class RepeaterPropertyFactory final : public ContainerElementPropertyFactory {
public:
    RepeaterPropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
