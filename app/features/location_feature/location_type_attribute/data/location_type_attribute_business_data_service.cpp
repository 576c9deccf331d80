/*
 * Maps a location type attribute to the values of its staging row, field by field.
 */
#include "location_type_attribute_business_data_service.h"

namespace tarnwell {

LocationTypeAttributeBusinessDataService::StagingValues
LocationTypeAttributeBusinessDataService::toStagingUpdateCompanion(
    const LocationTypeAttributeModel& model) const {
    StagingValues values;
    values.isActive = model.isActive;
    values.locationTypeId = model.locationTypeId;
    values.valueTypeDefinitionId = model.valueTypeDefinitionId;
    values.displayOrder = model.displayOrder;
    values.type = model.type;
    values.name = model.name;
    // Comes from the registration and not from the record, so an attribute can't be staged before
    // a registration is stored.
    values.erpInstanceId = business_data_service::currentErpInstanceId();
    values.id = model.id;
    return values;
}

}  // namespace tarnwell
