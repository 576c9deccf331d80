/*
 * Makes the property of an element whose type has no builder. The constructor drops the inherited
 * entries, and postProcess puts four fixed settings into the map; the raw args still reach the
 * property for its JSON.
 */
#include "quillmere/src/element_widgets/unknown_element/unknown_element_property_factory.h"

#include "quillmere/src/element_widgets/unknown_element/unknown_element_property.h"

namespace quillmere {

UnknownElementPropertyFactory::UnknownElementPropertyFactory() {
    retain({});
}

PropertyMap UnknownElementPropertyFactory::postProcess(PropertyMap map) const {
    // The base step comes first, so that the fixed values below win over whatever it stored under
    // these keys.
    map = ContainerElementPropertyFactory::postProcess(std::move(map));
    map[QStringLiteral("requiredIf")] = false;
    map[QStringLiteral("visibleIf")] = true;
    map[QStringLiteral("upperPadding")] = 0.0;
    map[QStringLiteral("preferredSizeWidget")] = false;
    return map;
}

std::shared_ptr<const DynamicProperty> UnknownElementPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const UnknownElementProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
