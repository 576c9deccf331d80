/*
 * Gives elements of a form their two common settings and builds a FormElementProperty from raw
 * args.
 */
#include "quillmere/src/element_widgets/form_element/form_element_property_factory.h"

#include "quillmere/src/element_widgets/form_element/form_element_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/double_property_entry.h"

namespace quillmere {

FormElementPropertyFactory::FormElementPropertyFactory() {
    // FormElementProperty reads both as required, so the defaults matter: an element that sets
    // neither is shown, with no extra space above.
    append({std::make_shared<BooleanPropertyEntry>(QStringLiteral("visibleIf"), true),
            std::make_shared<DoublePropertyEntry>(QStringLiteral("upperPadding"), 0.0)});
}

std::shared_ptr<const DynamicProperty> FormElementPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const FormElementProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
