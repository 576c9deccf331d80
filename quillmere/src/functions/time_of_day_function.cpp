/*
 * Passes the first argument to DateTimeReading and wraps the outcome as a Value.
 */
#include "quillmere/src/functions/time_of_day_function.h"

#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/date_time_reading.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value TimeOfDayFunction::body(const std::optional<ValueList>& args,
                              OvJsonWidgetRegistry& registry) const {
    (void)registry;
    const EngineArguments arguments(args, type());
    const std::optional<TimeOfDay> time = DateTimeReading::parseTimeOfDay(arguments.at(0));
    // A failed reading becomes the empty Value rather than an error, so expressions can go on with
    // an absent time.
    return time ? Value(*time) : Value();
}

}  // namespace quillmere
