#pragma once

#include "quillmere/src/models/property_entries/date_picker_mode.h"
#include "quillmere/src/models/property_entries/fallback_enum_property_entry.h"

namespace quillmere {

// The view a date picker opens on. Unrecognised texts give day.
class DatePickerModePropertyEntry final : public FallbackEnumPropertyEntry<DatePickerMode> {
public:
    explicit DatePickerModePropertyEntry(QString name,
                                         std::optional<DatePickerMode> defaultValue = std::nullopt)
        : FallbackEnumPropertyEntry(std::move(name), defaultValue, {DatePickerMode::year},
                                    DatePickerMode::day) {}
};

}  // namespace quillmere
