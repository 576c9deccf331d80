/*
 * Declares a factory that drops the container's entries and fixes an unknown element's settings in
 * postProcess, whatever its definition says.
 */
#pragma once

#include "quillmere/src/element_widgets/container_element/container_element_property_factory.h"

namespace quillmere {

// No entries: the fixed settings only.
class UnknownElementPropertyFactory final : public ContainerElementPropertyFactory {
public:
    UnknownElementPropertyFactory();

    PropertyMap postProcess(PropertyMap map) const override;
    std::shared_ptr<const DynamicProperty> produceModel(const ValueMap& args) const override;
};

}  // namespace quillmere
