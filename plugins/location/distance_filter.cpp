/*
 * Thins out positions by distance, remembering the last one that passed.
 */
#include "distance_filter.h"

namespace tarnwell::plugins {

bool DistanceFilter::passes(const QGeoCoordinate& coordinate) {
    if (lastPassed_ && lastPassed_->distanceTo(coordinate) < metres_) {
        return false;
    }
    // With 10 metres, steps to 4, 8 and 12 metres pass only at 12, since refused positions leave
    // the reference unmoved.
    lastPassed_ = coordinate;
    return true;
}

}  // namespace tarnwell::plugins
