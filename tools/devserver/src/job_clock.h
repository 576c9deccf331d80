#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "strictly_later_clock.h"

namespace tarnwell::devserver {

// The job book's time, in milliseconds since the epoch (UTC). Every reading is later than the
// one before, so that a job changed right after a page was served is always changed after that
// page's timestamp, which the client sends back as modifiedSince.
class JobClock {
public:
    std::int64_t tick() { return clock_.tick(); }

    // "2024-05-01T03:04:05.678Z"
    static std::string isoText(std::int64_t milliseconds);
    // Exactly the client's query form, "2024-05-01 03:04:05.678Z".
    static std::optional<std::int64_t> parseQueryText(const std::string& text);

private:
    StrictlyLaterClock<std::chrono::milliseconds> clock_;
};

}  // namespace tarnwell::devserver
