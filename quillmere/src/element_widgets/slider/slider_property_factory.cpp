/*
 * Declares the settings a slider accepts on top of the input question's, with their defaults, and
 * builds the SliderProperty from a definition.
 */
#include "quillmere/src/element_widgets/slider/slider_property_factory.h"

#include "quillmere/src/element_widgets/slider/slider_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/double_property_entry.h"
#include "quillmere/src/models/property_entries/integer_property_entry.h"

namespace quillmere {

SliderPropertyFactory::SliderPropertyFactory() {
    // With nothing but defaults the slider runs continuously from 0.0 to 1.0, yet 0 decimal places
    // round what is kept to a whole number: 0.4 is kept as 0 and 0.5 as 1. A definition that wants
    // fractions must raise decimalPlaces as well.
    append({std::make_shared<DoublePropertyEntry>(QStringLiteral("minAmount"), 0.0),
            std::make_shared<DoublePropertyEntry>(QStringLiteral("maxAmount"), 1.0),
            std::make_shared<IntegerPropertyEntry>(QStringLiteral("divisions")),
            std::make_shared<IntegerPropertyEntry>(QStringLiteral("decimalPlaces"), 0),
            std::make_shared<PropertyEntry<ValueCallback>>(QStringLiteral("onChanged")),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("addLabel"), false),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("needsFormField"), false),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("showClearIcon"), false)});
}

std::shared_ptr<const DynamicProperty> SliderPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const SliderProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
