#include "register_business_data_service.h"

namespace tarnwell {

RegisterBusinessDataService::StagingValues RegisterBusinessDataService::toStagingUpdateCompanion(
    const RegisterModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.registerGroupId = model.registerGroupId;
    values.registerTypeId = model.registerTypeId;
    values.registerSubTypeId = model.registerSubTypeId;
    values.recordClassificationId = model.recordClassificationId;
    values.name = model.name;
    values.description = model.description;
    values.issuedDate = model.issuedDate;
    values.expiryDate = model.expiryDate;
    values.surrenderedDate = model.surrenderedDate;
    values.status = model.status;
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
