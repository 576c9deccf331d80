/*
 * Looks up the entry named by the first argument and leaves its reduction to the wanted property
 * to the shared reader.
 */
#include "quillmere/src/functions/option_value_function.h"

#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/functions/option_value_reader.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value OptionValueFunction::body(const std::optional<ValueList>& args,
                                OvJsonWidgetRegistry& registry) const {
    const EngineArguments arguments(args, type());
    const std::optional<QString> name = arguments.textOrNone(0);
    // A none name reaches the reader as a null value, without a registry lookup.
    const Value value = name ? registry.getValue(*name) : Value();
    // The second argument is read only when the count is exactly two.
    const QString property =
        arguments.count() == 2 ? arguments.at(1).toText() : QStringLiteral("v");
    return OptionValueReader::getValue(value, property);
}

}  // namespace quillmere
