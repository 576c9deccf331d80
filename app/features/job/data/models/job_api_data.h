#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/utils/date_time.h"
#include "core/utils/json.h"
#include "job_api_record.h"

namespace tarnwell {

// One page of the job download.
struct JobApiData {
    // The server's time of the page; the last page's becomes the last synchronisation date.
    DateTime timestamp = DateTime::fromMicrosecondsSinceEpoch(0, true);
    // Present while another page follows.
    std::optional<QString> nextRequestToken;
    std::vector<JobApiRecord> records;

    // "timestamp" (ISO 8601) and "records" are required; a key of the wrong type throws
    // JsonTypeError.
    static JobApiData fromJson(const Json& json);
};

}  // namespace tarnwell
