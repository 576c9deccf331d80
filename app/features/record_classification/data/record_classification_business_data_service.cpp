/*
 * Turns a downloaded record classification into staging column values, and a staged row into
 * column values for the live table.
 */
#include "record_classification_business_data_service.h"

namespace tarnwell {

RecordClassificationBusinessDataService::StagingValues
RecordClassificationBusinessDataService::toStagingUpdateCompanion(
    const RecordClassificationModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.code = model.code;
    values.name = model.name;
    values.colour = model.colour;
    values.confidential = model.confidential;
    values.dataSensitivity = model.dataSensitivity;
    values.icon = model.icon;
    values.recordNote = model.recordNote;
    // The server model carries no ERP instance, so the row is stamped with the stored
    // registration's.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

RecordClassificationBusinessDataService::PrimaryValues
RecordClassificationBusinessDataService::toPrimaryUpdateCompanion(
    const DB_StagingRecordClassification& row) const {
    // Starts from every staged column and then withdraws one; absent differs from NULL, which
    // would overwrite the stored value.
    PrimaryValues values = PrimaryValues::fromStaging(row);
    // The live risk is never written by the download.
    values.risk = decltype(values.risk)::absent();
    return values;
}

}  // namespace tarnwell
