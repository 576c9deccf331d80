/*
 * Tries the conditions from left to right and returns the value after the first true one, else the
 * last argument.
 */
#include "quillmere/src/functions/switch_function.h"

#include <algorithm>

#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value SwitchFunction::body(const std::optional<ValueList>& args,
                           OvJsonWidgetRegistry& registry) const {
    (void)registry;
    const EngineArguments arguments(args, type());
    const qsizetype count = arguments.count();
    // Without arguments the index is held at 0 instead of becoming -1.
    const Value& last = arguments.at(std::max<qsizetype>(count - 1, 0));
    if (count < 3 || count % 2 == 0) {
        return last;
    }
    // Five arguments make (5 - 1) / 2 = 2 pairs: conditions at 0 and 2, values at 1 and 3, default
    // at 4.
    for (qsizetype pair = 0; pair < (count - 1) / 2; ++pair) {
        const bool* condition = arguments.at(2 * pair).asBool();
        if (condition && *condition) {
            return arguments.at(2 * pair + 1);
        }
    }
    return last;
}

}  // namespace quillmere
