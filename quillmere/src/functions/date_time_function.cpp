/*
 * Hands the first argument to DateTimeReading and wraps the result as a Value.
 */
#include "quillmere/src/functions/date_time_function.h"

#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/date_time_reading.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value DateTimeFunction::body(const std::optional<ValueList>& args,
                             OvJsonWidgetRegistry& registry) const {
    (void)registry;
    const EngineArguments arguments(args, type());
    // A call without arguments throws from at(0), while an argument that does not read gives none;
    // a text is not looked up as an entry name.
    const std::optional<DateTime> dateTime = DateTimeReading::parseDateTime(arguments.at(0));
    return dateTime ? Value(*dateTime) : Value();
}

}  // namespace quillmere
