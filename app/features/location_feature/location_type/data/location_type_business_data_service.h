#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/location_feature/location_type/data/location_type_business_data_access.h"
#include "features/location_feature/location_type/domain/i_location_type_business_data_service.h"
#include "features/location_feature/location_type/domain/models/location_type_model.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// The location-type dataset on the download engine, at the path "location-type", and its
// active types.
class LocationTypeBusinessDataService
    : public ReferenceBusinessDataService<LocationTypeModel, DB_LocationType,
                                          DB_StagingLocationType>,
      public ILocationTypeBusinessDataService {
public:
    static inline const QString kPath = QStringLiteral("location-type");

    LocationTypeBusinessDataService(std::shared_ptr<const LocationTypeBusinessDataAccess> access,
                                    std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(access, std::move(restApi), kPath),
          types_(std::move(access)) {}

    // Each active row through its JSON form and the record's reader.
    [[nodiscard]] QCoro::Task<std::vector<LocationTypeModel>> getActiveLocationTypes()
        const override;
    // The access's answer, its errors unchanged.
    [[nodiscard]] QCoro::Task<bool> canSupportRequestForChange(std::int64_t locationTypeId) const;

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(const LocationTypeModel& model) const override;

private:
    std::shared_ptr<const LocationTypeBusinessDataAccess> types_;
};

}  // namespace tarnwell
