#pragma once

#include "features/location_feature/location/presentation/location_line_steps.h"
#include "features/location_feature/location/presentation/location_twin_layer.h"

namespace tarnwell {

// The line locations of one location type as polylines, in the symbology of the type's renderer
// or in the type's default colour, with the tapped ones highlighted above them.
class LocationLineLayer : public LocationTwinLayer<LocationLineTraits> {
public:
    LocationLineLayer(bool ignoreLayerSelection, std::int64_t layerId,
                      std::shared_ptr<const LocationTypeModel> locationType, MapLocations locations,
                      LocationLayerContext context, QObject* parent = nullptr)
        : LocationTwinLayer(ignoreLayerSelection, layerId, std::move(locationType),
                            std::move(locations), std::move(context), parent) {}
};

}  // namespace tarnwell
