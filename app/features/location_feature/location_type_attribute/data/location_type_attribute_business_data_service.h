#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/location_feature/location_type_attribute/domain/models/location_type_attribute_model.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// The location-type-attributes dataset on the download engine, at the path
// "location-type-attributes".
class LocationTypeAttributeBusinessDataService
    : public ReferenceBusinessDataService<LocationTypeAttributeModel, DB_LocationTypeAttribute,
                                          DB_StagingLocationTypeAttribute> {
public:
    static inline const QString kPath = QStringLiteral("location-type-attributes");

    LocationTypeAttributeBusinessDataService(std::shared_ptr<const DataAccess> access,
                                             std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const LocationTypeAttributeModel& model) const override;
};

}  // namespace tarnwell
