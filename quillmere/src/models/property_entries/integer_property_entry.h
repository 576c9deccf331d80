#pragma once

#include "quillmere/src/models/property_entries/property_entry.h"

namespace quillmere {

// A 64-bit whole number. A real number is truncated toward zero (one that no whole number
// holds, such as NaN, gives nothing); anything else is read from its text form, decimal or
// with a 0x prefix.
class IntegerPropertyEntry final : public PropertyEntry<qint64> {
public:
    using PropertyEntry::PropertyEntry;

    std::optional<qint64> checkValueOtherTypes(const Value& value) const override;
};

}  // namespace quillmere
