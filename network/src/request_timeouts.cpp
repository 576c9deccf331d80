/*
 * Converts the build's limits from seconds to milliseconds; the initializers must keep the
 * struct's field order, whole call first.
 */
#include "network/request_timeouts.h"

#include "network/network_build_settings.h"

namespace tarnwell::network {

RequestTimeouts RequestTimeouts::fromBuildSettings() {
    return {std::chrono::seconds(build_settings::kRequestTimeoutSeconds),
            std::chrono::seconds(build_settings::kTransferIdleTimeoutSeconds)};
}

}  // namespace tarnwell::network
