#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/location_feature/location_attribute/data/location_attribute_business_data_access.h"
#include "features/location_feature/location_attribute/domain/models/location_attribut_with_location_type_attribute.h"
#include "features/location_feature/location_attribute/domain/models/location_attribute_model.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// The location-attributes dataset on the download engine, at the path "location-attributes".
class LocationAttributeBusinessDataService
    : public ReferenceBusinessDataService<LocationAttributeModel, DB_LocationAttribute,
                                          DB_StagingLocationAttribute> {
public:
    static inline const QString kPath = QStringLiteral("location-attributes");

    LocationAttributeBusinessDataService(
        std::shared_ptr<const LocationAttributeBusinessDataAccess> access,
        std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(access, std::move(restApi), kPath),
          attributes_(std::move(access)) {}

    // The location's attributes with the type attributes that name them, in display order; each
    // part read through its row's JSON form.
    [[nodiscard]] QCoro::Task<std::vector<LocationAttributWithLocationTypeAttribute>>
    getAttributesByLocationId(std::int64_t locationId) const;

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const LocationAttributeModel& model) const override;

private:
    std::shared_ptr<const LocationAttributeBusinessDataAccess> attributes_;
};

}  // namespace tarnwell
