/*
 * Declares the keys that a time question takes on top of the input question's and makes its
 * property from them. The constructor appends the entries with their defaults; produceModel passes
 * both the map from fromDynamic and the raw args to TimeProperty.
 */
#include "quillmere/src/element_widgets/time_question/time_property_factory.h"

#include "quillmere/src/element_widgets/time_question/time_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/string_property_entry.h"
#include "quillmere/src/models/property_entries/time_of_day_property_entry.h"
#include "quillmere/src/models/property_entries/time_picker_entry_mode_property_entry.h"

namespace quillmere {

TimePropertyFactory::TimePropertyFactory() {
    // The names must match the keys that TimeProperty reads. addLabel and needsFormField default
    // to false here, where the plain input question has true.
    append(
        {std::make_shared<TimeOfDayPropertyEntry>(QStringLiteral("minTime")),
         std::make_shared<TimeOfDayPropertyEntry>(QStringLiteral("maxTime")),
         std::make_shared<TimePickerEntryModePropertyEntry>(QStringLiteral("timeEntryMode"),
                                                            TimePickerEntryMode::dial),
         std::make_shared<StringPropertyEntry>(QStringLiteral("timeFormat"), QStringLiteral("jm")),
         std::make_shared<BooleanPropertyEntry>(QStringLiteral("addLabel"), false),
         std::make_shared<BooleanPropertyEntry>(QStringLiteral("needsFormField"), false)});
}

std::shared_ptr<const DynamicProperty> TimePropertyFactory::produceModel(
    const ValueMap& args) const {
    return std::make_shared<const TimeProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
