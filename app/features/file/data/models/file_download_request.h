#pragma once

#include <cstdint>
#include <optional>

#include "core/utils/date_time.h"
#include "core/utils/json.h"

namespace tarnwell {

// What the server is told of one file the device holds.
struct FileDownloadRequest {
    std::int64_t id = 0;
    std::optional<DateTime> downloadedOn;

    // {"Id": id, "DownloadedOn": yyyy-MM-ddTHH:mm:ss.SSS in local time without a zone, or null}:
    // stored times are read back as local time.
    Json toJson() const;

    bool operator==(const FileDownloadRequest&) const = default;
};

}  // namespace tarnwell
