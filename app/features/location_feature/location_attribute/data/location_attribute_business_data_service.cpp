/*
 * Turns joined attribute rows into pairs of models for display, and turns downloaded models into
 * values for the staging table. Both directions belong to the same dataset, but only the staging
 * values need the stored registration.
 */
#include "location_attribute_business_data_service.h"

namespace tarnwell {

QCoro::Task<std::vector<LocationAttributWithLocationTypeAttribute>>
LocationAttributeBusinessDataService::getAttributesByLocationId(std::int64_t locationId) const {
    const std::vector<LocationAttributeJoinedRow> rows =
        co_await attributes_->getAttributesByLocationId(locationId);
    std::vector<LocationAttributWithLocationTypeAttribute> pairs;
    pairs.reserve(rows.size());
    for (const LocationAttributeJoinedRow& row : rows) {
        // The location part of the row is left out, as it only served the join. One record that
        // its reader rejects fails the whole list.
        pairs.push_back({LocationAttributeModel::fromJson(row.locationAttribute.toJson()),
                         LocationTypeAttributeModel::fromJson(row.locationTypeAttribute.toJson())});
    }
    co_return pairs;
}

LocationAttributeBusinessDataService::StagingValues
LocationAttributeBusinessDataService::toStagingUpdateCompanion(
    const LocationAttributeModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.locationId = model.locationId;
    values.valueTypeDefinitionId = model.valueTypeDefinitionId;
    values.value = model.value;
    // The model carries no ERP instance, so it is added here.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
