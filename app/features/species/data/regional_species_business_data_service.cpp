/*
 * Copies a downloaded regional-species record into the values of a staging row and stamps them
 * with the current ERP instance.
 */
#include "regional_species_business_data_service.h"

namespace tarnwell {

RegionalSpeciesBusinessDataService::StagingValues
RegionalSpeciesBusinessDataService::toStagingUpdateCompanion(
    const RegionalSpeciesModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.uniqueKey = model.uniqueKey;
    values.regionalContextId = model.regionalContextId;
    values.regionalThreatCategoryId = model.regionalThreatCategoryId;
    values.regionalThreatStatusId = model.regionalThreatStatusId;
    values.isRegionallyDistinctive = model.regionallyDistinctive;
    // Not taken from the model; when this call throws, the record yields no values at all.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
