/*
 * Picks one of two arguments by the truth of the first; both arrive already evaluated, so the
 * choice skips no evaluation.
 */
#include "quillmere/src/functions/iif_function.h"

#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value IIFFunction::body(const std::optional<ValueList>& args,
                        OvJsonWidgetRegistry& registry) const {
    (void)registry;
    const EngineArguments arguments(args, type());
    const Value& condition = arguments.at(0);
    const Value& then = arguments.at(1);
    const Value& otherwise = arguments.at(2);
    const bool* flag = condition.asBool();
    const QString* text = ExpressionValues::plainText(condition);
    const ValueList* list = condition.asList();
    // Each pointer is tested before it is read, as it is null for a condition of another kind. A
    // list holding a single none is not empty, so it selects the second argument.
    const bool falsy = condition.isNull() || (flag && !*flag) || (text && text->isEmpty())
                       || (list && list->empty());
    return falsy ? otherwise : then;
}

}  // namespace quillmere
