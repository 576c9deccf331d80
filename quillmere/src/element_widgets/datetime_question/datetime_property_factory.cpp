/*
 * Declares the date-time question's properties with their defaults and builds its model. Nearly
 * all defaults are fixed and given with the entries in the constructor. The display format is the
 * exception: it depends on the mode, so postProcess fills it in once the mode can be read from the
 * map.
 */
#include "quillmere/src/element_widgets/datetime_question/datetime_property_factory.h"

#include "quillmere/src/element_widgets/datetime_question/date_time_property.h"
#include "quillmere/src/models/property_entries/boolean_property_entry.h"
#include "quillmere/src/models/property_entries/date_picker_entry_mode_property_entry.h"
#include "quillmere/src/models/property_entries/date_picker_mode_property_entry.h"
#include "quillmere/src/models/property_entries/date_time_field_picker_mode_property_entry.h"
#include "quillmere/src/models/property_entries/date_time_property_entry.h"
#include "quillmere/src/models/property_entries/string_property_entry.h"
#include "quillmere/src/models/property_entries/time_picker_entry_mode_property_entry.h"

namespace quillmere {

namespace {

const QString kDateFormat = QStringLiteral("dateFormat");

}  // namespace

DatetimePropertyFactory::DatetimePropertyFactory() {
    // The limits are set as instants in UTC and then converted to local time, so their local
    // reading depends on the time zone. Where local time was behind UTC at the epoch, the default
    // minDate falls on 31 December 1969.
    append({std::make_shared<DateTimePropertyEntry>(QStringLiteral("minDate"),
                                                    DateTime::utc(1970).toLocal()),
            std::make_shared<DateTimePropertyEntry>(
                QStringLiteral("maxDate"),
                DateTime::fromMicrosecondsSinceEpoch(DateTime::kMaxMicrosecondsSinceEpoch, true)
                    .toLocal()),
            std::make_shared<DateTimeFieldPickerModePropertyEntry>(
                QStringLiteral("mode"), DateTimeFieldPickerMode::dateAndTime),
            std::make_shared<DatePickerModePropertyEntry>(QStringLiteral("datePickerMode"),
                                                          DatePickerMode::day),
            std::make_shared<TimePickerEntryModePropertyEntry>(QStringLiteral("timeEntryMode"),
                                                               TimePickerEntryMode::dial),
            std::make_shared<DatePickerEntryModePropertyEntry>(QStringLiteral("dateEntryMode"),
                                                               DatePickerEntryMode::calendar),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("addLabel"), false),
            std::make_shared<BooleanPropertyEntry>(QStringLiteral("needsFormField"), false),
            // Without a default: postProcess gives the mode's.
            std::make_shared<StringPropertyEntry>(kDateFormat)});
}

QString DatetimePropertyFactory::defaultDateFormat(DateTimeFieldPickerMode mode) {
    // The switch names every mode and has no default label, so compilers that check enum switches
    // can warn when a mode is added without a format. The combined mode leaves the switch and
    // shares the final return, which also covers a value outside the enum.
    switch (mode) {
        case DateTimeFieldPickerMode::date:
            return QStringLiteral("yMd");
        case DateTimeFieldPickerMode::time:
            return QStringLiteral("jm");
        case DateTimeFieldPickerMode::dateAndTime:
            break;
    }
    return QStringLiteral("yMd|jm");
}

PropertyMap DatetimePropertyFactory::postProcess(PropertyMap map) const {
    map = InputQuestionPropertyFactory::postProcess(std::move(map));
    // A format given in the definition wins, even if it does not suit the mode. Otherwise a
    // definition with mode time gets "jm", and one whose mode cannot be found in the map is
    // treated as date and time and gets "yMd|jm". After this step dateFormat is set, as the
    // required read in DateTimeProperty needs.
    if (!PropertyMapReader::optional<QString>(map, kDateFormat)) {
        const DateTimeFieldPickerMode mode =
            PropertyMapReader::optional<DateTimeFieldPickerMode>(map, QStringLiteral("mode"))
                .value_or(DateTimeFieldPickerMode::dateAndTime);
        map[kDateFormat] = defaultDateFormat(mode);
    }
    return map;
}

std::shared_ptr<const DynamicProperty> DatetimePropertyFactory::produceModel(
    const ValueMap& args) const {
    // The arguments are used twice: fromDynamic makes the property map from them, and the model
    // also receives them in raw form.
    return std::make_shared<const DateTimeProperty>(fromDynamic(args), args);
}

}  // namespace quillmere
