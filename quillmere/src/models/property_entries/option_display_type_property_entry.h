#pragma once

#include "quillmere/src/enums/option_display_type.h"
#include "quillmere/src/models/property_entries/fallback_enum_property_entry.h"

namespace quillmere {

// How an option question lays out its choices; booleanbutton is never read from a definition.
// Unrecognised texts give horizontalradiobuttons.
class OptionDisplayTypePropertyEntry final : public FallbackEnumPropertyEntry<OptionDisplayType> {
public:
    explicit OptionDisplayTypePropertyEntry(
        QString name, std::optional<OptionDisplayType> defaultValue = std::nullopt)
        : FallbackEnumPropertyEntry(
            std::move(name), defaultValue,
            {OptionDisplayType::dropdownlist, OptionDisplayType::multiselectdropdownlist,
             OptionDisplayType::verticalcheckboxes, OptionDisplayType::horizontalcheckboxes,
             OptionDisplayType::verticalradiobuttons},
            OptionDisplayType::horizontalradiobuttons) {}
};

}  // namespace quillmere
