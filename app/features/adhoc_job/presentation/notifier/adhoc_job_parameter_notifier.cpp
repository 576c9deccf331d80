/*
 * Stores new values before emitting changed(), so that a directly connected slot already reads
 * them.
 */
#include "adhoc_job_parameter_notifier.h"

namespace tarnwell {

void AdhocJobParameterNotifier::setPinnedLocation(double latitude, double longitude) {
    // Both coordinates are set before the single signal, so listeners never see half a pin.
    pinnedLatitude_ = latitude;
    pinnedLongitude_ = longitude;
    emit changed();
}

void AdhocJobParameterNotifier::setFormDefinition(AdhocFormModel definition) {
    selectedFormDefinition_ = std::move(definition);
    emit changed();
}

void AdhocJobParameterNotifier::clearAll() {
    pinnedLatitude_.reset();
    pinnedLongitude_.reset();
    selectedFormDefinition_.reset();
    creationMethod_.reset();
}

}  // namespace tarnwell
