#include "repeater_val_function.h"

#include "engine_arguments.h"
#include "repeater_values.h"
#include "src/arg_processors/language/expression_values.h"
#include "src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value RepeaterValFunction::body(const std::optional<ValueList>& args,
                                OvJsonWidgetRegistry& registry) const {
    const EngineArguments arguments(args, type());
    const std::optional<QString> repeaterId = arguments.textOrNone(0);
    const std::optional<QString> fieldName = arguments.textOrNone(1);
    if (!repeaterId || !fieldName) {
        return ValueList();
    }
    return RepeaterValues::getRepeaterValues(registry, *repeaterId, *fieldName);
}

}  // namespace quillmere
