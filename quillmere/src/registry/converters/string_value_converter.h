#pragma once

#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// Texts; any other stored value reads as its text form (the number 5 as "5").
class StringValueConverter final : public PropertyValueConverter<QString> {
public:
    Optional from(const Value& value) const override;
    Optional parseValue(const QString& text) const override;
    QString valueAsString(const Optional& value) const override;
};

}  // namespace quillmere
