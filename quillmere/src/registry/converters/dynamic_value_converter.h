#pragma once

#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// Any value, as it is stored.
class DynamicValueConverter final : public PropertyValueConverter<Value> {
public:
    Optional parseValue(const QString& text) const override;
    QString valueAsString(const Optional& value) const override;
};

}  // namespace quillmere
