/*
 * Declares the properties a field element adds to the base ones and turns raw args into a shared,
 * constant FieldElementProperty.
 */
#include "quillmere/src/element_widgets/field_element/field_element_property_factory.h"

#include "quillmere/src/element_widgets/field_element/field_element_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/string_property_entry.h"

namespace quillmere {

FieldElementPropertyFactory::FieldElementPropertyFactory() {
    // The three texts have no default and may be absent from the model; addLabel does have one,
    // and FieldElementProperty relies on it.
    append({std::make_shared<StringPropertyEntry>(QStringLiteral("caption")),
            std::make_shared<StringPropertyEntry>(QStringLiteral("placeholder")),
            std::make_shared<StringPropertyEntry>(QStringLiteral("helpText")),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("addLabel"), true)});
}

// The base step runs first, so that the padding written here is the last word and replaces a value
// it left.
PropertyMap FieldElementPropertyFactory::postProcess(PropertyMap map) const {
    map = FormElementPropertyFactory::postProcess(std::move(map));
    map[QStringLiteral("upperPadding")] = 0.0;
    return map;
}

std::shared_ptr<const DynamicProperty> FieldElementPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const FieldElementProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
