/*
 * Supplies the recognised values and the fallback for a boolean question's display; the reading
 * itself is inherited from FallbackEnumPropertyEntry.
 */
#pragma once

#include "quillmere/src/enums/boolean_display_type.h"
#include "quillmere/src/models/property_entries/fallback_enum_property_entry.h"

namespace quillmere {

// How a boolean question shows itself. Unrecognised texts give switchOnly.
class BooleanDisplayTypePropertyEntry final : public FallbackEnumPropertyEntry<BooleanDisplayType> {
public:
    // switchOnly can be left out of the list, since its own name reaches the fallback and gives
    // the same value. Matching is exact, so "Button" gives switchOnly too.
    explicit BooleanDisplayTypePropertyEntry(
        QString name, std::optional<BooleanDisplayType> defaultValue = std::nullopt)
        : FallbackEnumPropertyEntry(std::move(name), defaultValue,
                                    {BooleanDisplayType::button, BooleanDisplayType::checkboxOnly,
                                     BooleanDisplayType::checkboxTile, BooleanDisplayType::dropdown,
                                     BooleanDisplayType::switchTile},
                                    BooleanDisplayType::switchOnly) {}
};

}  // namespace quillmere
