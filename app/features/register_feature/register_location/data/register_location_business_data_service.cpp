/*
 * Turns a link between a register and a location into the values of its staging row.
 */
#include "register_location_business_data_service.h"

namespace tarnwell {

RegisterLocationBusinessDataService::StagingValues
RegisterLocationBusinessDataService::toStagingUpdateCompanion(
    const RegisterLocationModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.registerId = model.registerId;
    values.locationId = model.locationId;
    // Looked up anew for each record, since the model has no such field; none stored ends the
    // conversion.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
