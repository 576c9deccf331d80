#pragma once

#include "quillmere/src/element_widgets/container_element/container_element_property_factory.h"

namespace quillmere {

// Adds title (none), isCollapsible and startExpanded (true); upperPadding is always 0.0.
class LayoutGroupPropertyFactory : public ContainerElementPropertyFactory {
public:
    LayoutGroupPropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
