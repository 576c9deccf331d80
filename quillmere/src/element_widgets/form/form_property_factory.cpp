/*
 * Declares the form's own settings with their defaults and turns raw args into a read-only
 * FormProperty.
 */
#include "quillmere/src/element_widgets/form/form_property_factory.h"

#include "quillmere/src/element_widgets/form/form_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"

namespace quillmere {

FormPropertyFactory::FormPropertyFactory() {
    // onChanged is the one entry given no default, which leaves the form without a callback unless
    // the args name one.
    append({std::make_shared<PropertyEntry<AutovalidateMode>>(QStringLiteral("autovalidateMode"),
                                                              AutovalidateMode::disabled),
            std::make_shared<PropertyEntry<FormProperty::OnChanged>>(QStringLiteral("onChanged")),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("enabled"), true)});
}

std::shared_ptr<const DynamicProperty> FormPropertyFactory::produceModel(
    const ValueMap& args) const {
    // The model takes its args by value, so it keeps its own copy beside the converted map.
    return std::make_shared<const FormProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
