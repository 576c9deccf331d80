#pragma once

#include "quillmere/src/models/property_entries/property_entry.h"

namespace quillmere {

// A real number. A whole number gives the same value as a real; anything else is read from its
// text form (decimal or exponent notation, NaN and Infinity with an optional sign).
class DoublePropertyEntry final : public PropertyEntry<double> {
public:
    using PropertyEntry::PropertyEntry;

    std::optional<double> checkValueOtherTypes(const Value& value) const override;
};

}  // namespace quillmere
