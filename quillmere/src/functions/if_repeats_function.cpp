#include "if_repeats_function.h"

#include <algorithm>

#include "engine_arguments.h"
#include "repeater_values.h"
#include "src/arg_processors/language/expression_values.h"
#include "src/registry/ov_json_widget_registry.h"
#include "value_containment.h"

namespace quillmere {

Value IfRepeatsFunction::body(const std::optional<ValueList>& args,
                              OvJsonWidgetRegistry& registry) const {
    const EngineArguments arguments(args, type());
    const std::optional<QString> repeaterId = arguments.textOrNone(0);
    const std::optional<QString> fieldName = arguments.textOrNone(1);
    const Value& wanted = arguments.at(2);
    if (!repeaterId || !fieldName) {
        return false;
    }
    const ValueList values = RepeaterValues::getRepeaterValues(registry, *repeaterId, *fieldName);
    return std::ranges::any_of(values, [&wanted](const Value& value) {
        return ValueContainment::containsValue(value, wanted);
    });
}

}  // namespace quillmere
