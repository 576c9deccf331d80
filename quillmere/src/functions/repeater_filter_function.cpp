/*
 * Takes the repeater id, field name and filter as texts and leaves the walk over the instances to
 * RepeaterValues.
 */
#include "quillmere/src/functions/repeater_filter_function.h"

#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/functions/repeater_values.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value RepeaterFilterFunction::body(const std::optional<ValueList>& args,
                                   OvJsonWidgetRegistry& registry) const {
    const EngineArguments arguments(args, type());
    const QString repeaterId = arguments.text(0);
    const QString fieldName = arguments.text(1);
    const QString filter = arguments.text(2);
    // A field name or a filter is enough to go on. With an empty filter each instance passes,
    // which makes the call the same as an unfiltered read.
    if (repeaterId.isEmpty() || (fieldName.isEmpty() && filter.isEmpty())) {
        return ValueList();
    }
    return RepeaterValues::filterRepeaterValues(registry, repeaterId, fieldName, filter);
}

}  // namespace quillmere
