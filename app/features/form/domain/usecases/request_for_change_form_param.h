#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace tarnwell {

struct RequestForChangeFormParam {
    std::int64_t jobId = 0;
    // A request-for-change form of the job.
    std::int64_t formId = 0;
    std::optional<QString> adhocFormKey;

    bool operator==(const RequestForChangeFormParam&) const = default;
};

}  // namespace tarnwell
