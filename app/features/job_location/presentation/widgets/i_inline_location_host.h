#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "features/job_location/presentation/utils/tappable_location.h"
#include "mapview/lat_lng_bounds.h"

namespace tarnwell {

struct LocationExternalRendererModel;

// What the inline-location layer of a job location map reads and writes of the map it lies on.
class IInlineLocationHost {
public:
    using Renderers = std::vector<std::shared_ptr<const LocationExternalRendererModel>>;

    virtual ~IInlineLocationHost() = default;

    // The renderer symbols of the map's last lookups; empty before the first.
    virtual const Renderers& externalRenderers() const = 0;
    // The records the map's tap test walks; the layer appends its inline ones.
    virtual TappableLocations& tappableLocations() = 0;
    // The box of the inline locations of the layer's last drawing; none when it drew nothing.
    virtual void setInlineLocationBounds(std::optional<mapview::LatLngBounds> bounds) = 0;
    // Fits the camera to the stored and inline locations.
    virtual void setMapExtent() = 0;
};

}  // namespace tarnwell
