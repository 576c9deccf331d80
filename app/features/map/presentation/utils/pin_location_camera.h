#pragma once

#include <optional>

#include "features/map/presentation/utils/stored_map_camera.h"
#include "mapview/lat_lng.h"

namespace tarnwell {

class AdhocJobParameterNotifier;

// Where the pin-location map starts and where it moves once it is ready, from the adhoc job
// flow's shared parameters and the device's position.
class PinLocationCamera {
public:
    static constexpr double kInitialZoom = 16;
    static constexpr double kReadyZoom = 18;
    static constexpr mapview::LatLng kDefaultCentre = StoredMapCamera::kDefaultCentre;

    // A job from a property starts on the job's own position; every other on the device.
    static mapview::LatLng initialLocation(const AdhocJobParameterNotifier& notifier,
                                           mapview::LatLng current);
    // The property's job position, else the pinned location when both coordinates are set,
    // else the device.
    static mapview::LatLng readyTarget(const AdhocJobParameterNotifier& notifier,
                                       mapview::LatLng current);
    // The pinned location when both coordinates are set.
    static std::optional<mapview::LatLng> pinned(const AdhocJobParameterNotifier& notifier);

private:
    static std::optional<mapview::LatLng> propertyJobPosition(
        const AdhocJobParameterNotifier& notifier);
};

}  // namespace tarnwell
