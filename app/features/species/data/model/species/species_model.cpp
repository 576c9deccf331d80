/*
 * Reads one species from its JSON object into a flat model. Required and optional keys go through
 * different helpers, so a faulty required key stops the reading with an exception, and a
 * half-filled model is never returned.
 */
#include "species_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

SpeciesModel SpeciesModel::fromJson(const Json& json) {
    SpeciesModel model;
    // Reading order decides which key an error names: with "id" and "uniqueKey" both missing, it
    // is "id".
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    model.uniqueKey = json::requireString(json, "uniqueKey");
    // Missing or null leaves an id empty, so a species need not be fully classified to be
    // accepted.
    model.classId = json::integerOrNull(json, "classId");
    model.conservationStatusId = json::integerOrNull(json, "conservationStatusId");
    model.commonGroupNameId = json::integerOrNull(json, "commonGroupNameId");
    model.familyId = json::integerOrNull(json, "familyId");
    model.genusId = json::integerOrNull(json, "genusId");
    model.iucnCategoryId = json::integerOrNull(json, "iucnCategoryId");
    model.kingdomId = json::integerOrNull(json, "kingdomId");
    model.nationalCategoryId = json::integerOrNull(json, "nationalCategoryId");
    model.nationalThreatCategoryId = json::integerOrNull(json, "nationalThreatCategoryId");
    model.orderId = json::integerOrNull(json, "orderId");
    model.phylumId = json::integerOrNull(json, "phylumId");
    model.wetlandStatusId = json::integerOrNull(json, "wetlandStatusId");
    model.code = json::stringOrNull(json, "code");
    model.nationalVegetationCode = json::stringOrNull(json, "nationalVegetationCode");
    // Read as text in spite of the name; a JSON number here throws.
    model.organismsRegisterId = json::stringOrNull(json, "organismsRegisterId");
    model.scientificName = json::stringOrNull(json, "scientificName");
    model.threatClassificationSystemId = json::stringOrNull(json, "threatClassificationSystemId");
    // The flags are required, so a missing one throws instead of passing as the member's default
    // of false.
    model.freshWaterDependent = json::requireBool(json, "freshWaterDependent");
    model.highlyMobileFauna = json::requireBool(json, "highlyMobileFauna");
    model.nationalPestPlantAccord = json::requireBool(json, "nationalPestPlantAccord");
    model.notifiableOrganism = json::requireBool(json, "notifiableOrganism");
    model.unwantedOrganism = json::requireBool(json, "unwantedOrganism");
    return model;
}

}  // namespace tarnwell
