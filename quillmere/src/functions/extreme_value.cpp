/*
 * Finds the largest or smallest element in one pass over a list: each element is first reduced to
 * a comparable value, then measured against the best so far. A flag records whether any text was
 * read as a number along the way, and it decides whether the result goes back as text. A none list
 * gives none, while any other value that is not a list throws.
 */
#include "quillmere/src/functions/extreme_value.h"

#include "quillmere/src/arg_processors/language/evaluation_error.h"
#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/number_reading.h"
#include "quillmere/src/models/option_selection.h"

namespace quillmere {

namespace {

Value comparable(const Value& element, bool& numericText) {
    Value candidate = element;
    if (const auto* selection = element.as<OptionSelection>()) {
        candidate = selection->value();
    } else if (const ValueMap* map = element.asMap(); map && map->contains(QStringLiteral("value"))
                                                      && map->contains(QStringLiteral("text"))) {
        candidate = map->value(QStringLiteral("value"));
    }
    // Runs after the unwrapping above, so the value of a selection or option map is also read as a
    // number when it is numeric text.
    if (const QString* text = candidate.asText()) {
        if (std::optional<Value> number = NumberReading::readNumber(text->trimmed())) {
            numericText = true;
            return *number;
        }
    }
    return candidate;
}

}  // namespace

Value ExtremeValue::find(const Value& list, Direction direction) {
    if (list.isNull()) {
        return {};
    }
    const ValueList* elements = list.asList();
    if (!elements) {
        throw EvaluationError(QStringLiteral("MAX/MIN: '%1' is not a list").arg(list.toText()));
    }
    Value best;
    bool numericText = false;
    for (const Value& element : *elements) {
        Value candidate = comparable(element, numericText);
        if (candidate.isNull()) {
            continue;
        }
        // The first candidate that is not none starts the search; one for which hasOrder is false
        // takes over whatever the direction.
        if (best.isNull() || !ExpressionValues::hasOrder(candidate)) {
            best = std::move(candidate);
            continue;
        }
        const int order = ExpressionValues::compare(candidate, best);
        if ((direction == Direction::largest && order > 0)
            || (direction == Direction::smallest && order < 0)) {
            best = std::move(candidate);
        }
    }
    // One numeric text anywhere is enough: the largest of "7" and 9 is the number 9, which is
    // returned as the text "9".
    if (numericText && !best.isNull()) {
        return best.toText();
    }
    return best;
}

}  // namespace quillmere
