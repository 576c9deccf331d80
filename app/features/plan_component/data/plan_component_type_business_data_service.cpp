/*
 * Copies a downloaded plan component type into staging values and adds the ERP instance, which
 * fromJson does not read from the record.
 */
#include "plan_component_type_business_data_service.h"

namespace tarnwell {

PlanComponentTypeBusinessDataService::StagingValues
PlanComponentTypeBusinessDataService::toStagingUpdateCompanion(
    const PlanComponentTypeModel& model) const {
    StagingValues values;
    values.name = model.name;
    values.isActive = model.isActive;
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
