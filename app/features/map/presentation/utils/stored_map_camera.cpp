/*
 * Reads the map position and zoom from the registration storage, asking first whether it is open,
 * and gives an empty optional otherwise so that the caller can choose a default.
 */
#include "stored_map_camera.h"

#include "features/authentication/data/registration_local_storage.h"

namespace tarnwell {

std::optional<mapview::LatLng> StoredMapCamera::centre() {
    if (!RegistrationLocalStorage::isOpen()) {
        return std::nullopt;
    }
    const std::optional<double> latitude = RegistrationLocalStorage::latitude();
    const std::optional<double> longitude = RegistrationLocalStorage::longitude();
    // One coordinate alone is no position.
    if (!latitude || !longitude) {
        return std::nullopt;
    }
    return mapview::LatLng{*latitude, *longitude};
}

std::optional<double> StoredMapCamera::zoom() {
    return RegistrationLocalStorage::isOpen() ? RegistrationLocalStorage::zoom() : std::nullopt;
}

}  // namespace tarnwell
