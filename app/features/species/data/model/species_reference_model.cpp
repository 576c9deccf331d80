/*
 * Fills the fields shared by the list records in place, so an exception midway leaves those read
 * before it already set.
 */
#include "species_reference_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

void SpeciesReferenceModel::readInto(const Json& json, SpeciesReferenceModel& model) {
    model.id = json::requireInteger(json, "id");
    model.status = json::requireString(json, "status");
    model.isActive = json::requireBool(json, "isActive");
    model.name = json::requireString(json, "name");
}

}  // namespace tarnwell
