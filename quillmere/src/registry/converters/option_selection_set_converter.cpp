/*
 * Reads a set of chosen options from a stored list or a JSON text, leaves other values to the base
 * class, and compares sets by the shared rule.
 */
#include "quillmere/src/registry/converters/option_selection_set_converter.h"

#include "quillmere/src/core/type_error.h"
#include "quillmere/src/registry/converters/set_change_rule.h"

namespace quillmere {

OptionSelectionSetConverter::Optional OptionSelectionSetConverter::from(const Value& value) const {
    if (const ValueList* list = value.asList()) {
        try {
            return OptionSelection::setFromMap(*list);
        } catch (const TypeError&) {
            // A list that raises a TypeError counts as no answer at all, not as the members read
            // before the failure.
            return std::nullopt;
        }
    }
    return PropertyValueConverter::from(value);
}

OptionSelectionSetConverter::Optional OptionSelectionSetConverter::parseValue(
    const QString& text) const {
    try {
        return OptionSelection::setFromJson(text);
    } catch (const TypeError&) {
        return std::nullopt;
    }
}

QString OptionSelectionSetConverter::valueAsString(const Optional& value) const {
    // The optional is passed on unopened, so setToJson also decides the text for none.
    return OptionSelection::setToJson(value);
}

bool OptionSelectionSetConverter::hasChanged(const Optional& stored, const Optional& next) const {
    return setHasChanged(stored, next);
}

}  // namespace quillmere
