/*
 * Stages one species name with its type, species id, active flag and own id from the model; only
 * the ERP instance comes from the stored registration.
 */
#include "species_name_business_data_service.h"

namespace tarnwell {

SpeciesNameBusinessDataService::StagingValues
SpeciesNameBusinessDataService::toStagingUpdateCompanion(const SpeciesNameModel& model) const {
    StagingValues values;
    values.speciesId = model.speciesId;
    values.nameType = model.nameType;
    values.name = model.name;
    values.isActive = model.isActive;
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
