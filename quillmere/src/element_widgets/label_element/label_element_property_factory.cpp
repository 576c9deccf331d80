/*
 * Extends the display element entries with displayType, whose default of normal stands in when the
 * arguments give none, and builds the label model from the map that fromDynamic makes of them.
 */
#include "quillmere/src/element_widgets/label_element/label_element_property_factory.h"

#include "quillmere/src/element_widgets/label_element/label_element_property.h"
#include "quillmere/src/models/property_entries/label_display_type_property_entry.h"

namespace quillmere {

LabelElementPropertyFactory::LabelElementPropertyFactory()
    : DisplayElementPropertyFactory(QString()) {
    append({std::make_shared<LabelDisplayTypePropertyEntry>(QStringLiteral("displayType"),
                                                            LabelDisplayType::normal)});
}

PropertyMap LabelElementPropertyFactory::postProcess(PropertyMap map) const {
    map = DisplayElementPropertyFactory::postProcess(std::move(map));
    // Written after the base's pass, so it replaces any value the arguments or the base left under
    // this key.
    map[QStringLiteral("preferredSizeWidget")] = false;
    return map;
}

std::shared_ptr<const DynamicProperty> LabelElementPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const LabelElementProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
