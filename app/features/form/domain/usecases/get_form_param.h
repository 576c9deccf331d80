#pragma once

#include <cstdint>

namespace tarnwell {

// Opens the parts of one job.
struct GetFormParam {
    std::int64_t jobId = 0;
    // The job's lifecycle status is completed.
    bool isJobCompleted = false;

    bool operator==(const GetFormParam&) const = default;
};

}  // namespace tarnwell
