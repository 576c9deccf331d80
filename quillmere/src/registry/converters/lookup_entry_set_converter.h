#pragma once

#include "quillmere/src/models/lookup_entry_set.h"
#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// The chosen entries of a lookup question: the set, a list of entry maps or ids, or the JSON
// text of one; changed only when the members differ.
class LookupEntrySetConverter final : public PropertyValueConverter<LookupEntrySet> {
public:
    Optional from(const Value& value) const override;
    Optional parseValue(const QString& text) const override;
    QString valueAsString(const Optional& value) const override;
    bool hasChanged(const Optional& stored, const Optional& next) const override;
};

}  // namespace quillmere
