#include "connectivity_changes.h"

namespace tarnwell {

ConnectivityChanges& ConnectivityChanges::instance() {
    static ConnectivityChanges changes;
    return changes;
}

}  // namespace tarnwell
