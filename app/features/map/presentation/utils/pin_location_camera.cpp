/*
 * Picks a position by falling through candidates, each an empty optional when it does not apply,
 * until the device's position is left. The start and the ready target both ask for the property
 * job's position first; only the ready target then tries the pin.
 */
#include "pin_location_camera.h"

#include "features/adhoc_job/presentation/notifier/adhoc_job_parameter_notifier.h"

namespace tarnwell {

std::optional<mapview::LatLng> PinLocationCamera::propertyJobPosition(
    const AdhocJobParameterNotifier& notifier) {
    // Tested first, so that coordinates in the parameters of a job created another way are not
    // taken for a property's.
    if (notifier.creationMethod() != AdhocJobCreationMethod::PROPERTY_DETAILS_CREATE_BUTTON) {
        return std::nullopt;
    }
    const std::shared_ptr<const AdhocJobParams> params = notifier.adhocJobParams();
    // The property's action always sets both; without them the device stands in.
    if (!params || !params->latitude || !params->longitude) {
        return std::nullopt;
    }
    return mapview::LatLng{*params->latitude, *params->longitude};
}

std::optional<mapview::LatLng> PinLocationCamera::pinned(
    const AdhocJobParameterNotifier& notifier) {
    if (!notifier.hasPinnedLocation()) {
        return std::nullopt;
    }
    // Both coordinates are dereferenced unchecked, which relies on the hasPinnedLocation test
    // above.
    return mapview::LatLng{*notifier.pinnedLatitude(), *notifier.pinnedLongitude()};
}

mapview::LatLng PinLocationCamera::initialLocation(const AdhocJobParameterNotifier& notifier,
                                                   mapview::LatLng current) {
    return propertyJobPosition(notifier).value_or(current);
}

mapview::LatLng PinLocationCamera::readyTarget(const AdhocJobParameterNotifier& notifier,
                                               mapview::LatLng current) {
    if (const std::optional<mapview::LatLng> property = propertyJobPosition(notifier)) {
        return *property;
    }
    return pinned(notifier).value_or(current);
}

}  // namespace tarnwell
