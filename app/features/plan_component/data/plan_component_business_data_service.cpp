#include "plan_component_business_data_service.h"

namespace tarnwell {

PlanComponentBusinessDataService::StagingValues
PlanComponentBusinessDataService::toStagingUpdateCompanion(const PlanComponentModel& model) const {
    StagingValues values;
    values.name = model.name;
    values.code = model.code;
    values.isActive = model.isActive;
    values.planComponentTypeId = model.planComponentTypeId;
    values.parentPath = model.parentPath;
    values.parentPlanComponentId = model.parentPlanComponentId;
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
