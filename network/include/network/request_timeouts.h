#pragma once

#include <chrono>

namespace tarnwell::network {

// How long a request to an outside party may take. A short call (a token, a registration, a
// job's upload) has a limit on its whole time, from sending to the last byte of its answer. A
// long transfer (a page of data, a media file either way) has none, however long it takes, only
// a limit on how long it may go without a byte moving.
struct RequestTimeouts {
    std::chrono::milliseconds wholeCall;
    std::chrono::milliseconds inactivity;

    // The build's TARNWELL_REQUEST_TIMEOUT_SECONDS and TARNWELL_TRANSFER_IDLE_TIMEOUT_SECONDS.
    static RequestTimeouts fromBuildSettings();
};

}  // namespace tarnwell::network
