#pragma once

#include "quillmere/src/models/property_entries/property_entry.h"

namespace quillmere {

// A date-time; another value is read from its text form by the stored answers' grammar (with a
// zone in UTC, without one in local time).
class DateTimePropertyEntry final : public PropertyEntry<DateTime> {
public:
    using PropertyEntry::PropertyEntry;

    std::optional<DateTime> checkValueOtherTypes(const Value& value) const override {
        return DateTime::tryParse(value.toText());
    }
};

}  // namespace quillmere
