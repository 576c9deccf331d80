/*
 * Extends the form element's arguments for elements that hold others, and makes their shared,
 * immutable property from raw arguments.
 */
#include "quillmere/src/element_widgets/container_element/container_element_property_factory.h"

#include "quillmere/src/element_widgets/container_element/container_element_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/double_property_entry.h"

namespace quillmere {

ContainerElementPropertyFactory::ContainerElementPropertyFactory() {
    // The default matters because ContainerElementProperty reads requiredIf as a required value,
    // even when the form leaves it out.
    append({std::make_shared<BooleanPropertyEntry>(QStringLiteral("requiredIf"), false),
            std::make_shared<DoublePropertyEntry>(QStringLiteral("upperPadding"), 16.0)});
}

std::shared_ptr<const DynamicProperty> ContainerElementPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const ContainerElementProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
