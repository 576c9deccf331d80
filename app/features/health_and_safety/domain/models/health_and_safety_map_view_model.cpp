/*
 * Compares map items by id, exact position and shape, so a copy still matches its original after a
 * flag has changed.
 */
#include "health_and_safety_map_view_model.h"

namespace tarnwell {

namespace {

bool isSameHealthAndSafetyGeometry(const std::shared_ptr<const MapGeometry>& one,
                                   const std::shared_ptr<const MapGeometry>& other) {
    // Two missing shapes are equal, one missing is not; neither reaches the dereference below.
    if (!one || !other) {
        return one == other;
    }
    return *one == *other;
}

}  // namespace

bool HealthAndSafetyMapViewModel::operator==(const HealthAndSafetyMapViewModel& other) const {
    return id == other.id && latitude == other.latitude && longitude == other.longitude
           && isSameHealthAndSafetyGeometry(geometry, other.geometry);
}

}  // namespace tarnwell
