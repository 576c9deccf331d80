/*
 * Configures the inherited enumeration reading for a date-time field's picker mode; it has no
 * reading logic of its own.
 */
#pragma once

#include "quillmere/src/models/property_entries/date_time_field_picker_mode.h"
#include "quillmere/src/models/property_entries/fallback_enum_property_entry.h"

namespace quillmere {

// What a date-time field picks. Unrecognised texts give dateAndTime.
class DateTimeFieldPickerModePropertyEntry final
    : public FallbackEnumPropertyEntry<DateTimeFieldPickerMode> {
public:
    // "time" and "date" are matched exactly; "dateAndTime" is not listed but still gives its
    // value, through the fallback. An absent setting gives defaultValue, which may be none.
    explicit DateTimeFieldPickerModePropertyEntry(
        QString name, std::optional<DateTimeFieldPickerMode> defaultValue = std::nullopt)
        : FallbackEnumPropertyEntry(std::move(name), defaultValue,
                                    {DateTimeFieldPickerMode::time, DateTimeFieldPickerMode::date},
                                    DateTimeFieldPickerMode::dateAndTime) {}
};

}  // namespace quillmere
