/*
 * Fills a species-habitat record from one JSON object, field by field, and hands it back only
 * after the last read succeeds, so no half-read record escapes.
 */
#include "species_habitat_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

SpeciesHabitatModel SpeciesHabitatModel::fromJson(const Json& json) {
    SpeciesHabitatModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    model.speciesId = json::requireInteger(json, "speciesId");
    model.speciesUniqueKey = json::requireString(json, "speciesUniqueKey");
    model.habitatId = json::requireInteger(json, "habitatId");
    return model;
}

}  // namespace tarnwell
