/*
 * Collects the values of one field across a repeater and applies the containment test to them one
 * by one.
 */
#include "quillmere/src/functions/if_repeats_function.h"

#include <algorithm>

#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/functions/repeater_values.h"
#include "quillmere/src/functions/value_containment.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value IfRepeatsFunction::body(const std::optional<ValueList>& args,
                              OvJsonWidgetRegistry& registry) const {
    const EngineArguments arguments(args, type());
    const std::optional<QString> repeaterId = arguments.textOrNone(0);
    const std::optional<QString> fieldName = arguments.textOrNone(1);
    const Value& wanted = arguments.at(2);
    // With either name none the answer is false and the registry is not read.
    if (!repeaterId || !fieldName) {
        return false;
    }
    const ValueList values = RepeaterValues::getRepeaterValues(registry, *repeaterId, *fieldName);
    // The search stops at the first match, and any_of gives false for an empty list, so a repeater
    // without values answers false.
    return std::ranges::any_of(values, [&wanted](const Value& value) {
        return ValueContainment::containsValue(value, wanted);
    });
}

}  // namespace quillmere
