#pragma once

#include "quillmere/src/models/property_entries/property_entry.h"

namespace quillmere {

// A time of day; a text gives the hour and minute of a two-digit hour with optional two-digit
// minutes and seconds, colons optional (09:30, 0930, 09:30:15). 9:30 is not read.
class TimeOfDayPropertyEntry final : public PropertyEntry<TimeOfDay> {
public:
    using PropertyEntry::PropertyEntry;

    std::optional<TimeOfDay> checkValueOtherTypes(const Value& value) const override;
};

}  // namespace quillmere
