/*
 * Passes a non-empty list to ValidatorListReader; an empty one is turned away first, so it counts
 * as no setting at all.
 */
#include "quillmere/src/models/property_entries/validator_property_entry.h"

#include "quillmere/src/validators/validator_list_reader.h"

namespace quillmere {

std::optional<ValueValidators> ValidatorPropertyEntry::checkValueOtherTypes(
    const Value& value) const {
    const ValueList* list = value.asList();
    if (!list || list->empty()) {
        return std::nullopt;
    }
    return ValidatorListReader::read(*list);
}

}  // namespace quillmere
