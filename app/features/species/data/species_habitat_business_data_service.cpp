/*
 * Stages one species-habitat link: both linked ids, the species' unique key, the active flag and
 * the link's own id come from the model, the ERP instance from the stored registration.
 */
#include "species_habitat_business_data_service.h"

namespace tarnwell {

SpeciesHabitatBusinessDataService::StagingValues
SpeciesHabitatBusinessDataService::toStagingUpdateCompanion(
    const SpeciesHabitatModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.speciesId = model.speciesId;
    values.speciesUniqueKey = model.speciesUniqueKey;
    values.habitatId = model.habitatId;
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
