/*
 * Turns one downloaded record, which ties a regional species to a pest-management status, into the
 * values of a staging row.
 */
#include "regional_species_pest_management_status_business_data_service.h"

namespace tarnwell {

RegionalSpeciesPestManagementStatusBusinessDataService::StagingValues
RegionalSpeciesPestManagementStatusBusinessDataService::toStagingUpdateCompanion(
    const RegionalSpeciesPestManagementStatusModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.regionalSpeciesId = model.regionalSpeciesId;
    values.speciesUniqueKey = model.speciesUniqueKey;
    values.regionalPestManagementStatusId = model.regionalPestManagementStatusId;
    // Looked up again for each record, so the row belongs to the registration stored at that
    // moment.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
