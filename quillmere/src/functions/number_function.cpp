/*
 * Turns its first argument into a number in stages. A text that is not itself numeric is taken as
 * the name of a stored entry, a number is returned unchanged, and an option selection is replaced
 * by its value. What then remains is read as numeric text, with the fallback returned when that
 * fails.
 */
#include "quillmere/src/functions/number_function.h"

#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/functions/number_reading.h"
#include "quillmere/src/functions/option_value_reader.h"
#include "quillmere/src/models/option_selection.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value NumberFunction::body(const std::optional<ValueList>& args,
                           OvJsonWidgetRegistry& registry) const {
    const EngineArguments arguments(args, type());
    Value value = arguments.at(0);
    Value fallback = 0.0;
    if (arguments.count() == 2) {
        fallback = arguments.at(1);
        if (!ExpressionValues::isNumber(fallback)) {
            arguments.misuse(QStringLiteral("the default must be a number"));
        }
    }
    // Only a text that is not numeric is looked up, so "12" gives the number 12 even if an entry
    // has that name.
    if (const QString* text = value.asText(); text && !NumberReading::readNumber(*text)) {
        value = OptionValueReader::getValue(registry.getValue(*text), QStringLiteral("v"));
    }
    if (ExpressionValues::isNumber(value)) {
        return value;
    }
    if (const auto* selection = value.as<OptionSelection>()) {
        value = selection->value();
    }
    // Taken afresh, because value may have been replaced by the lookup or the selection above.
    const QString* text = value.asText();
    if (!text) {
        return fallback;
    }
    return NumberReading::readNumber(*text).value_or(fallback);
}

}  // namespace quillmere
