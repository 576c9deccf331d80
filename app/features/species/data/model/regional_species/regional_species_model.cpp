/*
 * Reads one regional species from its JSON object.
 */
#include "regional_species_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

RegionalSpeciesModel RegionalSpeciesModel::fromJson(const Json& json) {
    RegionalSpeciesModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    // Unlike the links below, the key must be present and not null.
    model.uniqueKey = json::requireString(json, "uniqueKey");
    // A missing or null link stays empty rather than becoming 0, so an absent classification can
    // be told from an id.
    model.regionalContextId = json::integerOrNull(json, "regionalContextId");
    model.regionalThreatCategoryId = json::integerOrNull(json, "regionalThreatCategoryId");
    model.regionalThreatStatusId = json::integerOrNull(json, "regionalThreatStatusId");
    model.regionallyDistinctive = json::requireBool(json, "regionallyDistinctive");
    return model;
}

}  // namespace tarnwell
