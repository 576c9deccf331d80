/*
 * Keeps the latest failure by tile name and answers from it whether a new request is due.
 */
#include "mapview/tile_retry_policy.h"

namespace tarnwell::mapview {

void TileRetryPolicy::recordFailure(const QString& name, int httpStatus, qint64 nowMs) {
    failures_.insert(name, {httpStatus == kNotFoundStatus, nowMs});
}

bool TileRetryPolicy::mayRequest(const QString& name, qint64 nowMs) const {
    const auto found = failures_.constFind(name);
    if (found == failures_.constEnd()) {
        return true;
    }
    // A failure at 5000 ms blocks requests until 15000 ms on the caller's clock.
    return !found->permanent && nowMs - found->atMs >= kRetryDelayMs;
}

}  // namespace tarnwell::mapview
