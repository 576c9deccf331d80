/*
 * Takes the repeater id and field name from the arguments and leaves the walk over the instances
 * to RepeaterValues, without a filter.
 */
#include "quillmere/src/functions/repeater_val_function.h"

#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/functions/repeater_values.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value RepeaterValFunction::body(const std::optional<ValueList>& args,
                                OvJsonWidgetRegistry& registry) const {
    const EngineArguments arguments(args, type());
    const std::optional<QString> repeaterId = arguments.textOrNone(0);
    const std::optional<QString> fieldName = arguments.textOrNone(1);
    // Both optionals are dereferenced below, so both must be present; a missing one gives an empty
    // list, not an error.
    if (!repeaterId || !fieldName) {
        return ValueList();
    }
    return RepeaterValues::getRepeaterValues(registry, *repeaterId, *fieldName);
}

}  // namespace quillmere
