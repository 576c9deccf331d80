#pragma once

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/location_feature/location_external_renderer/domain/models/location_external_renderer_model.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// The location-external-renderers dataset on the download engine, at the path
// "location-external-renderers".
class LocationExternalRendererBusinessDataService
    : public ReferenceBusinessDataService<LocationExternalRendererModel,
                                          DB_LocationExternalRenderer,
                                          DB_StagingLocationExternalRenderer> {
public:
    static inline const QString kPath = QStringLiteral("location-external-renderers");

    LocationExternalRendererBusinessDataService(std::shared_ptr<const DataAccess> access,
                                                std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(std::move(access), std::move(restApi), kPath) {}

    // The ERP instance is the stored registration's; none stored throws.
    StagingValues toStagingUpdateCompanion(
        const LocationExternalRendererModel& model) const override;
};

}  // namespace tarnwell
