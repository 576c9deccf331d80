#pragma once

#include <cstdint>

namespace tarnwell {

// Names the forms of one job in the form actions.
struct JobFormParams {
    std::int64_t jobId = 0;
    // The job's primary form.
    std::int64_t formId = 0;

    bool operator==(const JobFormParams&) const = default;
};

}  // namespace tarnwell
