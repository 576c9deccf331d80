/*
 * Adds the group's entries to the container's and builds the group model from the resulting map.
 * Both flags default to true, which satisfies the model's required reads; title has no default and
 * is read as optional.
 */
#include "quillmere/src/element_widgets/layout_group/layout_group_property_factory.h"

#include "quillmere/src/element_widgets/layout_group/layout_group_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/string_property_entry.h"

namespace quillmere {

LayoutGroupPropertyFactory::LayoutGroupPropertyFactory() {
    append({std::make_shared<StringPropertyEntry>(QStringLiteral("title")),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("isCollapsible"), true),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("startExpanded"), true)});
}

PropertyMap LayoutGroupPropertyFactory::postProcess(PropertyMap map) const {
    map = ContainerElementPropertyFactory::postProcess(std::move(map));
    // Set after the base's pass, so a padding given in the arguments or by the base does not
    // survive.
    map[QStringLiteral("upperPadding")] = 0.0;
    return map;
}

std::shared_ptr<const DynamicProperty> LayoutGroupPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const LayoutGroupProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
