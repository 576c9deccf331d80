/*
 * Hands the first argument to the shared extreme search, asking for the smallest; further
 * arguments are ignored.
 */
#include "quillmere/src/functions/min_function.h"

#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/functions/extreme_value.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value MinFunction::body(const std::optional<ValueList>& args,
                        OvJsonWidgetRegistry& registry) const {
    (void)registry;
    const bool present = args && !args->empty();
    // A call without arguments is searched as a null value, for which find gives none instead of
    // throwing.
    return ExtremeValue::find(present ? args->front() : Value(), ExtremeValue::Direction::smallest);
}

}  // namespace quillmere
