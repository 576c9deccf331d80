/*
 * Reads the pest-management status of one regional species from its JSON object.
 */
#include "regional_species_pest_management_status_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

RegionalSpeciesPestManagementStatusModel RegionalSpeciesPestManagementStatusModel::fromJson(
    const Json& json) {
    RegionalSpeciesPestManagementStatusModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    // None of these three is required: a record holding only "id" and "isActive" still gives a
    // model, with all the links empty.
    model.speciesUniqueKey = json::stringOrNull(json, "speciesUniqueKey");
    model.regionalSpeciesId = json::integerOrNull(json, "regionalSpeciesId");
    model.regionalPestManagementStatusId =
        json::integerOrNull(json, "regionalPestManagementStatusId");
    return model;
}

}  // namespace tarnwell
