#pragma once

#include "quillmere/src/models/option_selection_set.h"
#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// The chosen options of a multiple choice: the set, a list of selection maps or values, or the
// JSON text of one; changed only when the members differ.
class OptionSelectionSetConverter final : public PropertyValueConverter<OptionSelectionSet> {
public:
    Optional from(const Value& value) const override;
    Optional parseValue(const QString& text) const override;
    QString valueAsString(const Optional& value) const override;
    bool hasChanged(const Optional& stored, const Optional& next) const override;
};

}  // namespace quillmere
