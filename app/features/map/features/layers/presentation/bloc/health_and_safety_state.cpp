/*
 * Gives each status a fixed text of its own through a plain switch that keeps no state.
 */
#include "health_and_safety_state.h"

namespace tarnwell {

QString toString(HealthAndSafetyStatus status) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a status is added.
    switch (status) {
        case HealthAndSafetyStatus::initial:
            return QStringLiteral("HealthAndSafetyStatus.initial");
        case HealthAndSafetyStatus::loading:
            return QStringLiteral("HealthAndSafetyStatus.loading");
        case HealthAndSafetyStatus::onMapLoadedSuccess:
            return QStringLiteral("HealthAndSafetyStatus.onMapLoadedSuccess");
        case HealthAndSafetyStatus::onTap:
            return QStringLiteral("HealthAndSafetyStatus.onTap");
        case HealthAndSafetyStatus::onTapLoadedSuccess:
            return QStringLiteral("HealthAndSafetyStatus.onTapLoadedSuccess");
        case HealthAndSafetyStatus::onTapObjectNotFound:
            return QStringLiteral("HealthAndSafetyStatus.onTapObjectNotFound");
        case HealthAndSafetyStatus::onItemDeselected:
            return QStringLiteral("HealthAndSafetyStatus.onItemDeselected");
        case HealthAndSafetyStatus::failure:
            return QStringLiteral("HealthAndSafetyStatus.failure");
    }
    // Reached only by a value outside the enumerators, such as 8 cast to the type, since they run
    // from 0 to 7. The result is then a null string, which also counts as empty.
    return {};
}

}  // namespace tarnwell
