#pragma once

#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// Decimal numbers; a stored whole number, even 5, is not one.
class DoubleValueConverter final : public PropertyValueConverter<double> {
public:
    Optional parseValue(const QString& text) const override;
    // The usual text form: 5.0, 0.25.
    QString valueAsString(const Optional& value) const override;
};

}  // namespace quillmere
