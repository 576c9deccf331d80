/*
 * Turns stored location types into models, and models into staging rows. Reading goes through the
 * access object and then through JSON, while writing copies the fields one by one and adds the ERP
 * instance.
 */
#include "location_type_business_data_service.h"

namespace tarnwell {

QCoro::Task<std::vector<LocationTypeModel>>
LocationTypeBusinessDataService::getActiveLocationTypes() const {
    const std::vector<DB_LocationType> rows = co_await types_->getActiveLocationTypes();
    std::vector<LocationTypeModel> types;
    types.reserve(rows.size());
    for (const DB_LocationType& row : rows) {
        // The row's JSON has to satisfy fromJson: a stored row with a null name, for instance,
        // throws there and fails the whole list instead of being skipped.
        types.push_back(LocationTypeModel::fromJson(row.toJson()));
    }
    co_return types;
}

QCoro::Task<bool> LocationTypeBusinessDataService::canSupportRequestForChange(
    std::int64_t locationTypeId) const {
    const bool supported = co_await types_->supportRequestForChange(locationTypeId);
    co_return supported;
}

LocationTypeBusinessDataService::StagingValues
LocationTypeBusinessDataService::toStagingUpdateCompanion(const LocationTypeModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.name = model.name;
    values.defaultColour = model.defaultColour;
    values.defaultIcon = model.defaultIcon;
    values.entityType = model.entityType;
    values.geometryType = model.geometryType;
    values.type = model.type;
    values.externalRendererId = model.externalRendererId;
    values.supportsRequestForChange = model.supportsRequestForChange;
    // Looked up for each record, because fromJson reads no ERP instance from the server's data.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
