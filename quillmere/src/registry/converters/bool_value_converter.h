#pragma once

#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// Booleans; the texts "true" and "yes" in any letter case read as true, any other text false.
class BoolValueConverter final : public PropertyValueConverter<bool> {
public:
    Optional parseValue(const QString& text) const override;
    QString valueAsString(const Optional& value) const override;
};

}  // namespace quillmere
