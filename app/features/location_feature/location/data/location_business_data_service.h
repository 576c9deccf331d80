#pragma once

#include <QCoroTask>
#include <optional>
#include <vector>

#include "core/domain/models/geometry_extent.h"

#include "features/data_synchronisation_management/data/reference_business_data_service.h"
#include "features/location_feature/location/data/location_business_data_access.h"
#include "features/location_feature/location/domain/models/location_model.h"
#include "features/location_feature/location/domain/models/map_location_model.h"
#include "generated/offline/locations_tables.h"

namespace tarnwell {

// The location dataset on the download engine, at the path "location", the read of one
// location for its details panel and the map's reads of locations by extent and by ids.
class LocationBusinessDataService
    : public ReferenceBusinessDataService<LocationModel, DB_Location, DB_StagingLocation> {
public:
    static inline const QString kPath = QStringLiteral("location");

    // What the read by extent takes of one of the user's layer selections: the layer's
    // location type (none for a layer of another kind) and the zoom above which it is drawn.
    struct LayerVisibility {
        std::optional<std::int64_t> locationTypeId;
        double visibleZoomLevel = 0;
    };

    // The access is the one the location reads go through as well.
    LocationBusinessDataService(std::shared_ptr<const LocationBusinessDataAccess> access,
                                std::shared_ptr<RestApiClient> restApi)
        : ReferenceBusinessDataService(access, std::move(restApi), kPath),
          locations_(std::move(access)) {}

    // The active location of the id in the stored registration's ERP instance, or none. None
    // stored fails the task before any query runs.
    [[nodiscard]] QCoro::Task<std::optional<LocationModel>> getLocationById(
        std::int64_t locationId) const;

    // The locations of the extent (the access's read by extent) of the location types of the
    // layers drawn at the zoom: those with a type whose visible zoom level lies strictly below
    // it (selected or not; one that is not a number never does), in the order of the rows. A
    // failed read gives an empty list.
    [[nodiscard]] QCoro::Task<std::vector<MapLocationModel>> getLocationsByExtent(
        std::int64_t erpInstanceId, GeometryExtent extent,
        std::vector<LayerVisibility> layerSelections, double zoom) const;
    // The locations of the ids in the stored registration's ERP instance, none stored failing
    // the task before any query runs (unreported); a failed read gives an empty list.
    [[nodiscard]] QCoro::Task<std::vector<MapLocationModel>> getLocationsById(
        std::vector<std::int64_t> locationIds) const;

    // The open and close dates are kept as the UTC instant of local midnight of their day; the
    // ERP instance is the stored registration's, none stored throws.
    StagingValues toStagingUpdateCompanion(const LocationModel& model) const override;

private:
    std::shared_ptr<const LocationBusinessDataAccess> locations_;
};

}  // namespace tarnwell
