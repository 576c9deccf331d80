/*
 * Reads both arguments as times of day and compares them, leaving the date of a date-time argument
 * out of account.
 */
#include "quillmere/src/functions/compare_time_of_day_function.h"

#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/date_time_reading.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value CompareTimeOfDayFunction::body(const std::optional<ValueList>& args,
                                     OvJsonWidgetRegistry& registry) const {
    const EngineArguments arguments(args, type());
    Value first = arguments.at(0);
    const Value& second = arguments.at(1);
    // The text "08:30" is taken as a time, while a text that does not read as HH:mm is looked up
    // as an entry name.
    if (const QString* name = first.asText(); name && !DateTimeReading::parseTimeOfDay(first)) {
        first = registry.getValue(*name);
    }
    const std::optional<TimeOfDay> left = DateTimeReading::parseTimeOfDay(first);
    const std::optional<TimeOfDay> right = DateTimeReading::parseTimeOfDay(second);
    if (!left || !right) {
        return {};
    }
    // 08:30 against 09:00 gives -1.
    return qint64{DateTimeReading::compareTimes(*left, *right)};
}

}  // namespace quillmere
