/*
 * Configures the inherited enumeration reading for the kind of data a lookup searches, adding only
 * the recognised values and the fallback.
 */
#pragma once

#include "quillmere/src/enums/lookup_type.h"
#include "quillmere/src/models/property_entries/fallback_enum_property_entry.h"

namespace quillmere {

// The reference data a lookup question searches. Unrecognised texts give other.
class LookupTypePropertyEntry final : public FallbackEnumPropertyEntry<LookupType> {
public:
    // A new LookupType must be added to this list to be read from text; until then its name gives
    // other, just as a misspelt one does.
    explicit LookupTypePropertyEntry(QString name,
                                     std::optional<LookupType> defaultValue = std::nullopt)
        : FallbackEnumPropertyEntry(
            std::move(name), defaultValue,
            {LookupType::species, LookupType::contact, LookupType::registerRecord,
             LookupType::registerRecordCondition, LookupType::onlineServices,
             LookupType::planComponent},
            LookupType::other) {}
};

}  // namespace quillmere
