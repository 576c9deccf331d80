#pragma once

#include <optional>

#include "core/utils/date_time.h"

namespace tarnwell {

// Filled by the page loop with the server time of each page, so the caller reads the last
// page's time afterwards; none when no page arrived (a 304 on the first request).
struct TimestampWrapper {
    std::optional<DateTime> timestamp;
};

}  // namespace tarnwell
