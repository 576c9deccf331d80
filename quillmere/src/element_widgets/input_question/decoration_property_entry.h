#pragma once

#include "quillmere/src/core/value.h"
#include "quillmere/src/models/property_entries/property_entry.h"

namespace quillmere {

// An input's decoration as the definition gives it: a map, decoded by the view. Any other value
// is ignored.
class DecorationPropertyEntry final : public PropertyEntry<ValueMap> {
public:
    using PropertyEntry::PropertyEntry;

    std::optional<ValueMap> checkValueOtherTypes(const Value& value) const override {
        const ValueMap* map = value.asMap();
        return map ? std::optional<ValueMap>(*map) : std::nullopt;
    }
};

}  // namespace quillmere
