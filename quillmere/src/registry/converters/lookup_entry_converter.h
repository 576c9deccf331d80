#pragma once

#include <memory>

#include "quillmere/src/models/lookup_entry.h"
#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// One looked-up entry of any kind: the object, its map form, its JSON text, or its id as a
// whole number or a text (the id's text then also being its name and summary).
class LookupEntryConverter final
    : public PropertyValueConverter<std::shared_ptr<const LookupEntry>> {
public:
    Optional from(const Value& value) const override;
    Optional parseValue(const QString& text) const override;
    QString valueAsString(const Optional& value) const override;
};

}  // namespace quillmere
