/*
 * Reads both arguments as date-times and compares them as instants.
 */
#include "quillmere/src/functions/compare_date_time_function.h"

#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/date_time_reading.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value CompareDateTimeFunction::body(const std::optional<ValueList>& args,
                                    OvJsonWidgetRegistry& registry) const {
    const EngineArguments arguments(args, type());
    Value first = arguments.at(0);
    const Value& second = arguments.at(1);
    // A text that reads as a date-time is taken as it stands; only other text is looked up as an
    // entry name. The second argument gets no such lookup.
    if (const QString* name = first.asText(); name && !DateTimeReading::parseDateTime(first)) {
        first = registry.getValue(*name);
    }
    const std::optional<DateTime> left = DateTimeReading::parseDateTime(first);
    const std::optional<DateTime> right = DateTimeReading::parseDateTime(second);
    if (!left || !right) {
        return {};
    }
    // Counting from the epoch makes a UTC and a local date-time comparable.
    const qint64 a = left->microsecondsSinceEpoch();
    const qint64 b = right->microsecondsSinceEpoch();
    return qint64{a < b ? -1 : (a > b ? 1 : 0)};
}

}  // namespace quillmere
