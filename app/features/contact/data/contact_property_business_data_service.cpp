/*
 * Carries a property-contact link through its stages: JSON record to model, model to staging
 * values, staging row to live values.
 */
#include "contact_property_business_data_service.h"

namespace tarnwell {

ApiContactPropertyModel ContactPropertyBusinessDataService::toBusinessDataModel(
    const Json& record) const {
    return ApiContactPropertyModel::fromJson(record);
}

ContactPropertyBusinessDataService::StagingValues
ContactPropertyBusinessDataService::toStagingUpdateCompanion(
    const ApiContactPropertyModel& model) const {
    StagingValues values;
    values.contactId = model.contactId;
    values.propertyId = model.propertyId;
    // The model's role is a plain text, so the column always gets a value, an empty text included,
    // and never NULL.
    values.contactType = std::optional<QString>(model.contactType);
    values.isActive = model.isActive;
    // Taken from the registration because the model has no such field.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

ContactPropertyBusinessDataService::PrimaryValues
ContactPropertyBusinessDataService::toPrimaryUpdateCompanion(
    const DB_StagingContactProperty& row) const {
    return ContactPropertySchemaCompanion::fromStaging(row);
}

}  // namespace tarnwell
