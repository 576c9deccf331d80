/*
 * Configures the fallback enumeration entry for time picker modes; the constructor only passes on
 * the name, the default and the modes.
 */
#pragma once

#include "quillmere/src/models/property_entries/fallback_enum_property_entry.h"
#include "quillmere/src/models/property_entries/time_picker_entry_mode.h"

namespace quillmere {

// How a time picker takes its time. Unrecognised texts give dial.
class TimePickerEntryModePropertyEntry final
    : public FallbackEnumPropertyEntry<TimePickerEntryMode> {
public:
    // The list holds each mode but dial, which is the fallback. A new mode has to be listed too,
    // or its text gives dial.
    explicit TimePickerEntryModePropertyEntry(
        QString name, std::optional<TimePickerEntryMode> defaultValue = std::nullopt)
        : FallbackEnumPropertyEntry(std::move(name), defaultValue,
                                    {TimePickerEntryMode::input, TimePickerEntryMode::inputOnly,
                                     TimePickerEntryMode::dialOnly},
                                    TimePickerEntryMode::dial) {}
};

}  // namespace quillmere
