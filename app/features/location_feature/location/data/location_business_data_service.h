#pragma once

#include <QCoroTask>
#include <optional>

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/location_feature/location/data/location_business_data_access.h"
#include "features/location_feature/location/domain/models/location_model.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// The location dataset on the download engine, at the path "location", and the read of one
// location for its details panel.
class LocationBusinessDataService
    : public ReferenceBusinessDataService<LocationModel, DB_Location, DB_StagingLocation> {
public:
    static inline const QString kPath = QStringLiteral("location");

    // The access is the one the location reads go through as well.
    LocationBusinessDataService(std::shared_ptr<const LocationBusinessDataAccess> access,
                                std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(access, std::move(restApi), kPath),
          locations_(std::move(access)) {}

    // The active location of the id in the stored registration's ERP instance, or none. None
    // stored fails the task before any query runs.
    [[nodiscard]] QCoro::Task<std::optional<LocationModel>> getLocationById(
        std::int64_t locationId) const;

    // The open and close dates are kept as the UTC instant of local midnight of their day; the
    // ERP instance is the stored registration's, none stored throws.
    StagingValues toStagingUpdateCompanion(const LocationModel& model) const override;

private:
    std::shared_ptr<const LocationBusinessDataAccess> locations_;
};

}  // namespace tarnwell
