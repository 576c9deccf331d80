#pragma once

#include "quillmere/src/models/property_entries/property_entry.h"

namespace quillmere {

// A text setting; any other value gives its text form (12.0 stays 12.0).
class StringPropertyEntry final : public PropertyEntry<QString> {
public:
    using PropertyEntry::PropertyEntry;

    std::optional<QString> checkValueOtherTypes(const Value& value) const override {
        return value.toText();
    }
};

}  // namespace quillmere
