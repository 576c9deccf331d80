#pragma once

#include "quillmere/src/models/property_entries/property_entry.h"

namespace quillmere {

// A flag: a text form of "true" or "yes" in any case is true, every other present value false
// (so 1 gives false). The default applies only when the value is absent.
class BooleanPropertyEntry final : public PropertyEntry<bool> {
public:
    using PropertyEntry::PropertyEntry;

    std::optional<bool> checkValueOtherTypes(const Value& value) const override;
};

}  // namespace quillmere
