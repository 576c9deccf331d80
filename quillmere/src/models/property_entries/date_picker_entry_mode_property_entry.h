/*
 * Sets up the inherited enumeration reading for a date picker's entry mode, adding only the list
 * of recognised values and the fallback.
 */
#pragma once

#include "quillmere/src/models/property_entries/date_picker_entry_mode.h"
#include "quillmere/src/models/property_entries/fallback_enum_property_entry.h"

namespace quillmere {

// How a date picker takes its date. Unrecognised texts give calendar.
class DatePickerEntryModePropertyEntry final
    : public FallbackEnumPropertyEntry<DatePickerEntryMode> {
public:
    // Without a defaultValue an absent setting gives none, not calendar; calendar answers only for
    // a value that is present but not recognised.
    explicit DatePickerEntryModePropertyEntry(
        QString name, std::optional<DatePickerEntryMode> defaultValue = std::nullopt)
        : FallbackEnumPropertyEntry(std::move(name), defaultValue,
                                    {DatePickerEntryMode::input, DatePickerEntryMode::inputOnly,
                                     DatePickerEntryMode::calendarOnly},
                                    DatePickerEntryMode::calendar) {}
};

}  // namespace quillmere
