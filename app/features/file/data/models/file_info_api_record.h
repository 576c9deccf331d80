#pragma once

#include <QString>
#include <cstdint>

#include "core/utils/date_time.h"
#include "core/utils/json.h"

namespace tarnwell {

// One file as the server describes it, in the file-information pages and with each job.
struct FileInfoApiRecord {
    std::int64_t id = 0;
    QString name;
    std::int64_t fileSize = 0;
    QString contentType;
    DateTime fileTimestamp = DateTime::fromMicrosecondsSinceEpoch(0);
    bool isHistory = false;

    // Every key required with its type; other keys are ignored. A key missing or of the wrong
    // type, or a "fileTimestamp" that is no ISO 8601 date-time, throws JsonTypeError.
    static FileInfoApiRecord fromJson(const Json& json);

    bool operator==(const FileInfoApiRecord&) const = default;
};

}  // namespace tarnwell
