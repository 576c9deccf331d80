#include "option_selection_converter.h"

namespace quillmere {

OptionSelectionConverter::Optional OptionSelectionConverter::from(const Value& value) const {
    if (const ValueMap* map = value.asMap()) {
        return OptionSelection::fromMap(*map);
    }
    return PropertyValueConverter::from(value);
}

OptionSelectionConverter::Optional OptionSelectionConverter::parseValue(
    const QString& text) const {
    return OptionSelection::fromJson(text);
}

QString OptionSelectionConverter::valueAsString(const Optional& value) const {
    return value ? value->toJson() : QString();
}

}  // namespace quillmere
