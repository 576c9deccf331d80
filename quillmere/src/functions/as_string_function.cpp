/*
 * Looks up the named entry and turns it into text. body() settles the default first, then the
 * name, and textOf() tries the kinds of value in a fixed order, from missing or empty text to the
 * general text form. Wrong arguments and a map whose text entry is not a text throw
 * EvaluationError.
 */
#include "quillmere/src/functions/as_string_function.h"

#include <QStringList>
#include <algorithm>

#include "quillmere/src/arg_processors/language/evaluation_error.h"
#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/engine_arguments.h"
#include "quillmere/src/models/option_selection.h"
#include "quillmere/src/models/option_selection_set.h"
#include "quillmere/src/registry/ov_json_widget_registry.h"

namespace quillmere {

Value AsStringFunction::body(const std::optional<ValueList>& args,
                             OvJsonWidgetRegistry& registry) const {
    const EngineArguments arguments(args, type());
    QString fallback;
    if (arguments.count() == 2) {
        const Value& given = arguments.at(1);
        // Checked before the entry is read, so a default of the wrong kind fails even when the
        // entry has a value.
        if (!given.asText()) {
            arguments.misuse(QStringLiteral("the default must be a text"));
        }
        fallback = *given.asText();
    }
    const std::optional<QString> name = arguments.textOrNone(0);
    // A null name gives an empty Value here, which textOf() turns into the default.
    const Value value = name ? registry.getValue(*name) : Value();
    return textOf(value, fallback);
}

Value AsStringFunction::textOf(const Value& value, const QString& fallback) {
    const QString* text = ExpressionValues::plainText(value);
    if (value.isNull() || (text && text->isEmpty())) {
        return fallback;
    }
    if (const auto* selection = value.as<OptionSelection>()) {
        return selection->text();
    }
    QStringList texts;
    if (const auto* set = value.as<OptionSelectionSet>()) {
        for (const OptionSelection& member : *set) {
            texts << member.text();
        }
        return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    // An empty list passes all_of, so it gives "[]" and not the default; selections with the texts
    // A and B give "[A,B]". One element of another kind sends the list on to toText().
    if (const ValueList* list = value.asList();
        list && std::ranges::all_of(*list, [](const Value& e) {
            return e.as<OptionSelection>() != nullptr;
        })) {
        for (const Value& element : *list) {
            texts << element.as<OptionSelection>()->text();
        }
        return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    if (const ValueMap* map = value.asMap(); map && map->contains(QStringLiteral("text"))) {
        const Value entry = map->value(QStringLiteral("text"));
        if (!entry.asText()) {
            throw EvaluationError(QStringLiteral("asString: the \"text\" entry must be a text"));
        }
        return entry;
    }
    return value.toText();
}

}  // namespace quillmere
