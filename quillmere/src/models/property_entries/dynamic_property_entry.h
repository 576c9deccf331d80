#pragma once

#include "quillmere/src/models/property_entries/property_entry.h"

namespace quillmere {

// Any value, taken as it is; only an absent or null value gives the default.
class DynamicPropertyEntry final : public PropertyEntry<Value> {
public:
    using PropertyEntry::PropertyEntry;
};

}  // namespace quillmere
