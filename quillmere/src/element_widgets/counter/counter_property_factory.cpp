/*
 * Declares the properties a counter accepts, puts its bounds in order and builds the typed model
 * from raw arguments. The bounds have no defaults here, so a definition lacking one gets past this
 * class's check and is stopped by the required reads in CounterProperty.
 */
#include "quillmere/src/element_widgets/counter/counter_property_factory.h"

#include "quillmere/src/element_widgets/counter/counter_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/integer_property_entry.h"

namespace quillmere {

namespace {

const QString kCounterMin = QStringLiteral("minAmount");
const QString kCounterMax = QStringLiteral("maxAmount");

}  // namespace

CounterPropertyFactory::CounterPropertyFactory() {
    append({std::make_shared<IntegerPropertyEntry>(kCounterMin),
            std::make_shared<IntegerPropertyEntry>(kCounterMax),
            std::make_shared<PropertyEntry<ValueCallback>>(QStringLiteral("onChanged")),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("addLabel"), false),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("needsFormField"), false),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("showClearIcon"), false)});
}

PropertyMap CounterPropertyFactory::postProcess(PropertyMap map) const {
    map = InputQuestionPropertyFactory::postProcess(std::move(map));
    const std::optional<qint64> minimum = PropertyMapReader::optional<qint64>(map, kCounterMin);
    const std::optional<qint64> maximum = PropertyMapReader::optional<qint64>(map, kCounterMax);
    // Only a complete pair can be compared; a single bound is left as given. With minAmount 10 and
    // maxAmount 5 both end up as 5, which keeps minimum <= maximum, as std::clamp in
    // CounterWidget::clampedValue requires.
    if (minimum && maximum && *minimum > *maximum) {
        map[kCounterMin] = *maximum;
    }
    return map;
}

std::shared_ptr<const DynamicProperty> CounterPropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const CounterProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
