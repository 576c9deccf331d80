/*
 * Looks up a stored entry by name and passes it, with the wanted value, to the shared containment
 * test.
 */
#include "quillmere/src/functions/if_contains_function.h"

#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/functions/value_containment.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value IfContainsFunction::body(const std::optional<ValueList>& args,
                               OvJsonWidgetRegistry& registry) const {
    const EngineArguments arguments(args, type());
    const std::optional<QString> name = arguments.textOrNone(0);
    // A none name skips the registry, but the containment test still runs, on a null value.
    const Value stored = name ? registry.getValue(*name) : Value();
    return ValueContainment::containsValue(stored, arguments.at(1));
}

}  // namespace quillmere
