#pragma once

#include "features/location_feature/location/presentation/location_polygon_steps.h"
#include "features/location_feature/location/presentation/location_twin_layer.h"

namespace tarnwell {

// The polygon locations of one location type as polygons with their holes, in the symbology of
// the type's renderer or in the type's default colour, with the tapped ones highlighted above
// them.
class LocationPolygonLayer : public LocationTwinLayer<LocationPolygonTraits> {
public:
    LocationPolygonLayer(bool ignoreLayerSelection, std::int64_t layerId,
                         std::shared_ptr<const LocationTypeModel> locationType,
                         MapLocations locations, LocationLayerContext context,
                         QObject* parent = nullptr)
        : LocationTwinLayer(ignoreLayerSelection, layerId, std::move(locationType),
                            std::move(locations), std::move(context), parent) {}
};

}  // namespace tarnwell
