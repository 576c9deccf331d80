/*
 * Reads the settings of a time question out of a property map into typed fields and writes them
 * back as JSON. The constructor takes each key once; toJson starts from the input question's
 * entries and adds the time keys under the same names.
 */
#include "quillmere/src/element_widgets/time_question/time_property.h"

#include "quillmere/src/registry/converters/time_of_day_value_converter.h"

namespace quillmere {

TimeProperty::TimeProperty(const PropertyMap& map, ValueMap args)
    : InputQuestionProperty(map, std::move(args)),
      minTime_(PropertyMapReader::optional<TimeOfDay>(map, QStringLiteral("minTime"))),
      maxTime_(PropertyMapReader::optional<TimeOfDay>(map, QStringLiteral("maxTime"))),
      timeFormat_(PropertyMapReader::optional<QString>(map, QStringLiteral("timeFormat"))),
      timeEntryMode_(
          PropertyMapReader::required<TimePickerEntryMode>(map, QStringLiteral("timeEntryMode"))) {
}

QString TimeProperty::typeName() const {
    return QStringLiteral("time_question");
}

ValueMap TimeProperty::toJson() const {
    ValueMap json = InputQuestionProperty::toJson();
    const TimeOfDayValueConverter clock;
    // The limits go out as the converter's text rather than as TimeOfDay values, and an unset
    // limit leaves its key out instead of writing null.
    if (minTime_) {
        json.insert(QStringLiteral("minTime"), clock.valueAsString(minTime_));
    }
    if (maxTime_) {
        json.insert(QStringLiteral("maxTime"), clock.valueAsString(maxTime_));
    }
    // Needs no check, unlike its neighbours, since the constructor requires a mode.
    json.insert(QStringLiteral("timeEntryMode"), enumName(timeEntryMode_));
    if (timeFormat_) {
        json.insert(QStringLiteral("timeFormat"), *timeFormat_);
    }
    return json;
}

}  // namespace quillmere
