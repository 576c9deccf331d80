#include "quillmere/src/registry/converters/option_selection_converter.h"

#include "quillmere/src/core/type_error.h"

namespace quillmere {

// A stored shape that is no selection (a member that is not a text) reads as unanswered.
OptionSelectionConverter::Optional OptionSelectionConverter::from(const Value& value) const {
    if (const ValueMap* map = value.asMap()) {
        try {
            return OptionSelection::fromMap(*map);
        } catch (const TypeError&) {
            return std::nullopt;
        }
    }
    return PropertyValueConverter::from(value);
}

OptionSelectionConverter::Optional OptionSelectionConverter::parseValue(const QString& text) const {
    try {
        return OptionSelection::fromJson(text);
    } catch (const TypeError&) {
        return std::nullopt;
    }
}

QString OptionSelectionConverter::valueAsString(const Optional& value) const {
    return value ? value->toJson() : QString();
}

}  // namespace quillmere
