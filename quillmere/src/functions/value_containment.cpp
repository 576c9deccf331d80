/*
 * Decides whether a stored answer holds a wanted value. containsValue unwraps the stored side by
 * its shape, down to the values of selections or the "value" entries of maps, and equals then
 * compares each of these with the wanted side, which may itself be a list. The order of the shape
 * checks matters, since a list is compared as a whole only after it has failed to be one of
 * selections or of maps.
 */
#include "quillmere/src/functions/value_containment.h"

#include <algorithm>

#include "quillmere/src/arg_processors/language/evaluation_error.h"
#include "quillmere/src/arg_processors/language/expression_values.h"
#include "quillmere/src/functions/number_reading.h"
#include "quillmere/src/models/option_selection.h"
#include "quillmere/src/models/option_selection_set.h"

namespace quillmere {

namespace {

Value numberOf(const QString& text) {
    return NumberReading::readNumber(text).value_or(Value());
}

bool listHolds(const ValueList& list, const Value& member) {
    return std::ranges::any_of(
        list, [&member](const Value& held) { return ExpressionValues::equals(held, member); });
}

bool anySelectionEquals(const auto& selections, const Value& wanted) {
    return std::ranges::any_of(selections, [&wanted](const OptionSelection& selection) {
        return ValueContainment::equals(selection.value(), wanted);
    });
}

const Value* valueEntry(const Value& candidate) {
    const ValueMap* map = candidate.asMap();
    return map ? map->find(QStringLiteral("value")) : nullptr;
}

// One element of another type is enough to give none, and so is an empty list; the caller then
// goes on to its next reading of the list.
std::optional<std::vector<OptionSelection>> selectionList(const ValueList& list) {
    if (list.empty()) {
        return std::nullopt;
    }
    std::vector<OptionSelection> selections;
    for (const Value& element : list) {
        const auto* selection = element.as<OptionSelection>();
        if (!selection) {
            return std::nullopt;
        }
        selections.push_back(*selection);
    }
    return selections;
}

}  // namespace

bool ValueContainment::containsValue(const Value& stored, const Value& wanted) {
    // An unanswered field holds null and the empty text, and nothing else.
    if (stored.isNull()) {
        const QString* text = wanted.asText();
        return wanted.isNull() || (text && text->isEmpty());
    }
    if (const auto* set = stored.as<OptionSelectionSet>()) {
        return anySelectionEquals(*set, wanted);
    }
    if (const auto* selection = stored.as<OptionSelection>()) {
        return equals(selection->value(), wanted);
    }
    if (const Value* entry = valueEntry(stored)) {
        return equals(*entry, wanted);
    }
    if (const ValueList* list = stored.asList()) {
        if (const auto selections = selectionList(*list)) {
            return anySelectionEquals(*selections, wanted);
        }
        if (!list->empty() && valueEntry(list->front())) {
            return std::ranges::any_of(*list, [&wanted](const Value& element) {
                // The front element has marked this as a list of maps, so another kind of element
                // is an error, but only if it is reached. any_of stops at the first match:
                // [{value: 1}, 7] holds 1, while asking it for 2 throws. A map without the entry
                // merely does not match.
                if (!element.asMap()) {
                    throw EvaluationError(
                        QStringLiteral("IFCONTAINS: '%1' is not a map").arg(element.toText()));
                }
                const Value* entry = valueEntry(element);
                return entry && equals(*entry, wanted);
            });
        }
    }
    // Plain values, maps without a "value" entry and the remaining lists are compared as a whole.
    return equals(stored, wanted);
}

bool ValueContainment::equals(const Value& stored, const Value& wanted) {
    if (const ValueList* list = wanted.asList()) {
        if (listHolds(*list, stored)) {
            return true;
        }
        const QString* text = stored.asText();
        // A stored text is tried a second time as a number, so "5" is found in [4, 5].
        return text && listHolds(*list, numberOf(*text));
    }
    if (ExpressionValues::equals(stored, wanted)) {
        return true;
    }
    // Conversion happens only where a text meets a number, here and in the mirrored case below;
    // two texts have already been compared as they are.
    if (const QString* text = stored.asText(); text && ExpressionValues::isNumber(wanted)) {
        return ExpressionValues::equals(wanted, numberOf(*text));
    }
    if (const QString* text = wanted.asText(); text && ExpressionValues::isNumber(stored)) {
        return ExpressionValues::equals(stored, numberOf(*text));
    }
    return false;
}

}  // namespace quillmere
