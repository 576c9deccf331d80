/*
 * Declares the keys a map question adds to the common input question ones, with their defaults,
 * and builds the property object. The raw arguments pass through fromDynamic, and
 * MapQuestionProperty picks its values out of the result by key.
 */
#include "quillmere/src/element_widgets/map_question/map_question_property_factory.h"

#include "quillmere/src/element_widgets/map_question/map_question_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/plotter_option_property_entry.h"

namespace quillmere {

MapQuestionPropertyFactory::MapQuestionPropertyFactory() {
    // The plot and onChanged keys and their value types must match the reads in
    // MapQuestionProperty, which looks up the same strings; a key renamed on one side alone would
    // no longer be found.
    append({std::make_shared<PlotterOptionPropertyEntry>(QStringLiteral("plotPoint"),
                                                         PlotterOption::notAvailable),
            std::make_shared<PlotterOptionPropertyEntry>(QStringLiteral("plotLine"),
                                                         PlotterOption::notAvailable),
            std::make_shared<PlotterOptionPropertyEntry>(QStringLiteral("plotPolygon"),
                                                         PlotterOption::notAvailable),
            std::make_shared<PropertyEntry<ValueCallback>>(QStringLiteral("onChanged")),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("addLabel"), false),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("needsFormField"), false),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("showClearIcon"), false)});
}

std::shared_ptr<const DynamicProperty> MapQuestionPropertyFactory::produceModel(
    const ValueMap& args) const {
    // The arguments go in twice: converted, for the property's fields, and raw, for the base
    // class.
    return std::make_shared<const MapQuestionProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
