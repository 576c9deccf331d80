/*
 * Reads the first argument as an integer through NumberReading and separates two kinds of bad
 * input: a value that is no text gives 0, a text that does not read raises an EvaluationError.
 */
#include "quillmere/src/functions/parse_int_function.h"

#include "quillmere/src/arg_processors/language/evaluation_error.h"
#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/functions/number_reading.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value ParseIntFunction::body(const std::optional<ValueList>& args,
                             OvJsonWidgetRegistry& registry) const {
    (void)registry;
    const EngineArguments arguments(args, type());
    const QString* text = arguments.at(0).asText();
    // A number ends here too, so 7 gives 0 while the text "7" gives 7.
    if (!text) {
        return qint64{0};
    }
    const std::optional<qint64> number = NumberReading::readInteger(*text);
    if (!number) {
        throw EvaluationError(QStringLiteral("FormatException: Invalid radix-10 number: ") + *text);
    }
    return *number;
}

}  // namespace quillmere
