/*
 * Turns a register sub type into the values of its staging row.
 */
#include "register_sub_type_business_data_service.h"

namespace tarnwell {

RegisterSubTypeBusinessDataService::StagingValues
RegisterSubTypeBusinessDataService::toStagingUpdateCompanion(
    const RegisterSubTypeModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.name = model.name;
    // The server's record does not name its ERP instance, so the stored registration supplies it.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
