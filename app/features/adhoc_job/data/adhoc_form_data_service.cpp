/*
 * Carries a form through the steps of a download: the JSON record becomes a model, the model
 * becomes staging values, and a staging row becomes primary values.
 */
#include "adhoc_form_data_service.h"

namespace tarnwell {

AdhocFormModel AdhocFormDataService::toBusinessDataModel(const Json& record) const {
    return AdhocFormModel::fromJson(record);
}

AdhocFormDataService::StagingValues AdhocFormDataService::toStagingUpdateCompanion(
    const AdhocFormModel& model) const {
    StagingValues values;
    values.id = model.id;
    // Not part of the downloaded record, so it is added here from the stored registration.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.name = model.name;
    values.adhocFormKey = model.adhocFormKey;
    values.definition = model.orvaleDefinition;
    values.isAdhocJobForm = model.isAdhocJobForm;
    values.version = model.version;
    return values;
}

AdhocFormDataService::PrimaryValues AdhocFormDataService::toPrimaryUpdateCompanion(
    const DB_Staging_Adhoc_Form& row) const {
    return AdhocFormSchemaCompanion::fromStaging(row);
}

}  // namespace tarnwell
