#pragma once

#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// Whole numbers; a stored decimal number, even 5.0, is not one.
class IntegerValueConverter final : public PropertyValueConverter<qint64> {
public:
    // An optional sign and decimal digits, blanks around allowed.
    Optional parseValue(const QString& text) const override;
    QString valueAsString(const Optional& value) const override;
};

}  // namespace quillmere
