#pragma once

#include "quillmere/src/core/string_set.h"
#include "quillmere/src/registry/converters/property_value_converter.h"

namespace quillmere {

// A set of texts: the set, or a list whose elements' text forms become its members. Its text
// form is a JSON array of the members.
class StringSetConverter final : public PropertyValueConverter<StringSet> {
public:
    Optional from(const Value& value) const override;
    Optional parseValue(const QString& text) const override;
    QString valueAsString(const Optional& value) const override;
    bool hasChanged(const Optional& stored, const Optional& next) const override;
};

}  // namespace quillmere
