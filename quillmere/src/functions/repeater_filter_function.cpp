#include "repeater_filter_function.h"

#include "engine_arguments.h"
#include "repeater_values.h"
#include "src/arg_processors/language/expression_values.h"
#include "src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value RepeaterFilterFunction::body(const std::optional<ValueList>& args,
                                   OvJsonWidgetRegistry& registry) const {
    const EngineArguments arguments(args, type());
    const QString repeaterId = arguments.text(0);
    const QString fieldName = arguments.text(1);
    const QString filter = arguments.text(2);
    if (repeaterId.isEmpty() || (fieldName.isEmpty() && filter.isEmpty())) {
        return ValueList();
    }
    return RepeaterValues::filterRepeaterValues(registry, repeaterId, fieldName, filter);
}

}  // namespace quillmere
