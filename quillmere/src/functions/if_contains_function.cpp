#include "if_contains_function.h"

#include "engine_arguments.h"
#include "src/arg_processors/language/expression_values.h"
#include "src/registry/ov_json_widget_registry.h"
#include "value_containment.h"

namespace quillmere {

Value IfContainsFunction::body(const std::optional<ValueList>& args,
                               OvJsonWidgetRegistry& registry) const {
    const EngineArguments arguments(args, type());
    const std::optional<QString> name = arguments.textOrNone(0);
    const Value stored = name ? registry.getValue(*name) : Value();
    return ValueContainment::containsValue(stored, arguments.at(1));
}

}  // namespace quillmere
