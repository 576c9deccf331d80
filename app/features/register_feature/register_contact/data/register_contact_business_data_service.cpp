/*
 * Turns a register contact from the server into the values of its staging row.
 */
#include "register_contact_business_data_service.h"

namespace tarnwell {

RegisterContactBusinessDataService::StagingValues
RegisterContactBusinessDataService::toStagingUpdateCompanion(
    const RegisterContactModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.registerId = model.registerId;
    values.contactId = model.contactId;
    values.contactType = model.contactType;
    // The model carries no ERP instance, so it is looked up for each record; a throw here means no
    // values are returned.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
