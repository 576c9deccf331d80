/*
 * Completes a reference text's property map and builds its model from the arguments.
 */
#include "quillmere/src/element_widgets/reference_text/reference_text_property_factory.h"

#include "quillmere/src/element_widgets/reference_text/reference_text_property.h"

namespace quillmere {

PropertyMap ReferenceTextPropertyFactory::postProcess(PropertyMap map) const {
    map = DisplayElementPropertyFactory::postProcess(std::move(map));
    // Set after the base class's step, so that false replaces whatever value it left here.
    map[QStringLiteral("preferredSizeWidget")] = false;
    return map;
}

std::shared_ptr<const DynamicProperty> ReferenceTextPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const ReferenceTextProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
