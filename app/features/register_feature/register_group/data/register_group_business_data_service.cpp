/*
 * Turns a register group into the values of its staging row.
 */
#include "register_group_business_data_service.h"

namespace tarnwell {

RegisterGroupBusinessDataService::StagingValues
RegisterGroupBusinessDataService::toStagingUpdateCompanion(const RegisterGroupModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.name = model.name;
    // Comes from the stored registration, not from the record, and throws before any values are
    // returned.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
