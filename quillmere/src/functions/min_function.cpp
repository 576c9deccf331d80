#include "min_function.h"

#include "engine_arguments.h"
#include "extreme_value.h"
#include "src/arg_processors/language/expression_values.h"
#include "src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value MinFunction::body(const std::optional<ValueList>& args,
                        OvJsonWidgetRegistry& registry) const {
    (void)registry;
    const bool present = args && !args->empty();
    return ExtremeValue::find(present ? args->front() : Value(), ExtremeValue::Direction::smallest);
}

}  // namespace quillmere
