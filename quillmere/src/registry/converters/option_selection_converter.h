#pragma once

#include "quillmere/src/models/option_selection.h"
#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// One chosen option: the object, its map form or its JSON text; written as its JSON text.
class OptionSelectionConverter final : public PropertyValueConverter<OptionSelection> {
public:
    Optional from(const Value& value) const override;
    Optional parseValue(const QString& text) const override;
    QString valueAsString(const Optional& value) const override;
};

}  // namespace quillmere
