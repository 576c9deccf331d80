/*
 * Compares the details of a selected record and copies them without the selection.
 */
#include "health_and_safety_view_model.h"

namespace tarnwell {

bool HealthAndSafetyViewModel::operator==(const HealthAndSafetyViewModel& other) const {
    // The base comparison skips the flag, so a clone equals its source.
    return HealthAndSafetyMapViewModel::operator==(other) && active == other.active
           && title == other.title && description == other.description;
}

HealthAndSafetyViewModel HealthAndSafetyViewModel::clone() const {
    HealthAndSafetyViewModel copy = *this;
    copy.selected = false;
    return copy;
}

}  // namespace tarnwell
