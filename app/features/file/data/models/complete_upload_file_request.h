#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/utils/json.h"

namespace tarnwell {

// The confirmation of one file to the server, after its put succeeded or failed.
struct CompleteUploadFileRequest {
    QString fileKey;
    std::optional<QString> eTag;
    bool completed = false;
    std::optional<QString> notCompletedReason;
    std::optional<QString> batchFailedReason;
    std::optional<QString> nextFilePath;
    std::optional<QDateTime> completedOn;

    // "FileKey", "Annotations" (null), "ETag", "Completed", "NotCompletedReason",
    // "BatchFailedReason", "NextFilePath", "IsThumbnail" (false), "CompletedOn" (local time with
    // milliseconds and no zone), in this order; an absent value is null.
    Json toJson() const;

    bool operator==(const CompleteUploadFileRequest&) const = default;
};

}  // namespace tarnwell
