/*
 * Configures the inherited enumeration reading for a label's style, adding only the recognised
 * values and the fallback.
 */
#pragma once

#include "quillmere/src/enums/label_display_type.h"
#include "quillmere/src/models/property_entries/fallback_enum_property_entry.h"

namespace quillmere {

// The style of a label. Unrecognised texts give normal.
class LabelDisplayTypePropertyEntry final : public FallbackEnumPropertyEntry<LabelDisplayType> {
public:
    // A present text such as "Heading" gives normal even when defaultValue is set, because the
    // match is case-sensitive and the default serves absent values only.
    explicit LabelDisplayTypePropertyEntry(
        QString name, std::optional<LabelDisplayType> defaultValue = std::nullopt)
        : FallbackEnumPropertyEntry(
            std::move(name), defaultValue,
            {LabelDisplayType::heading, LabelDisplayType::importantNote, LabelDisplayType::none,
             LabelDisplayType::note, LabelDisplayType::termsAndConditions},
            LabelDisplayType::normal) {}
};

}  // namespace quillmere
