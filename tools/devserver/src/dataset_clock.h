#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "strictly_later_clock.h"

namespace tarnwell::devserver {

// The dataset routes' time, in whole seconds since the epoch (UTC). Every reading is later than
// the one before, so that a change, a reload and a download's snapshot made within one real
// second still come in order; the client keeps sync dates to the second only.
class DatasetClock {
public:
    std::int64_t tick() { return clock_.tick(); }

    // "2024-05-01T03:04:05.000Z"
    static std::string isoText(std::int64_t seconds);
    // "yyyy-MM-ddTHH:mm:ss[.fff]Z" or with a blank for the "T"; the fraction is dropped.
    static std::optional<std::int64_t> parseUtc(const std::string& text);

private:
    StrictlyLaterClock<std::chrono::seconds> clock_;
};

}  // namespace tarnwell::devserver
