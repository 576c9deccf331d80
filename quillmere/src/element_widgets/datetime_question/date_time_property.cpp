/*
 * Holds the typed settings of a date-time question and turns them back into JSON. All seven values
 * are required reads, which works for maps from DatetimePropertyFactory because it has a default
 * for each of them, dateFormat being filled in by its postProcess step.
 */
#include "quillmere/src/element_widgets/datetime_question/date_time_property.h"

namespace quillmere {

DateTimeProperty::DateTimeProperty(const PropertyMap& map, ValueMap args)
    : InputQuestionProperty(map, std::move(args)),
      minDate_(PropertyMapReader::required<DateTime>(map, QStringLiteral("minDate"))),
      maxDate_(PropertyMapReader::required<DateTime>(map, QStringLiteral("maxDate"))),
      dateFormat_(PropertyMapReader::required<QString>(map, QStringLiteral("dateFormat"))),
      mode_(PropertyMapReader::required<DateTimeFieldPickerMode>(map, QStringLiteral("mode"))),
      datePickerMode_(
          PropertyMapReader::required<DatePickerMode>(map, QStringLiteral("datePickerMode"))),
      dateEntryMode_(
          PropertyMapReader::required<DatePickerEntryMode>(map, QStringLiteral("dateEntryMode"))),
      timeEntryMode_(
          PropertyMapReader::required<TimePickerEntryMode>(map, QStringLiteral("timeEntryMode"))) {
}

QString DateTimeProperty::typeName() const {
    return QStringLiteral("datetime_question");
}

ValueMap DateTimeProperty::toJson() const {
    ValueMap json = InputQuestionProperty::toJson();
    // Dates go out as ISO 8601 text and the enums below by name, so the JSON holds plain strings
    // for everything added here. A new setting needs its own line here as well as a read in the
    // constructor.
    json.insert(QStringLiteral("minDate"), minDate_.toIso8601String());
    json.insert(QStringLiteral("maxDate"), maxDate_.toIso8601String());
    json.insert(QStringLiteral("mode"), enumName(mode_));
    json.insert(QStringLiteral("datePickerMode"), enumName(datePickerMode_));
    json.insert(QStringLiteral("dateEntryMode"), enumName(dateEntryMode_));
    json.insert(QStringLiteral("timeEntryMode"), enumName(timeEntryMode_));
    json.insert(QStringLiteral("dateFormat"), dateFormat_);
    return json;
}

}  // namespace quillmere
