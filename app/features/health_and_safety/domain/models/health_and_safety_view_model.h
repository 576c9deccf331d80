#pragma once

#include <QString>

#include "health_and_safety_map_view_model.h"

namespace tarnwell {

// The selected health-and-safety record with what its details panel shows: the classification's
// name as the title and the description of the hazard.
struct HealthAndSafetyViewModel : HealthAndSafetyMapViewModel {
    bool active = false;
    QString title;
    QString description;

    // The map item's fields and the three details; the selected flag plays no part.
    bool operator==(const HealthAndSafetyViewModel& other) const;

    // An equal copy, not selected.
    HealthAndSafetyViewModel clone() const;
};

}  // namespace tarnwell
