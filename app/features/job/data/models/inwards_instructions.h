#pragma once

#include <vector>

#include "core/utils/json.h"
#include "features/file/data/models/file_upload.h"

namespace tarnwell {

// What the server is to do with an uploaded job, and the media files its answers name.
struct InwardsInstructions {
    bool isCompleted = false;
    bool isCancelled = false;
    QString cancelReason;
    bool isReassigned = false;
    QString reassignReason;
    bool isRescheduled = false;
    bool isFormChanged = false;
    // Of the primary form's answers.
    std::vector<FileUpload> filesToUpload;
    // One list per additional part, in part order.
    std::vector<std::vector<FileUpload>> additionalFilesToUpload;

    // The keys in the server's order.
    Json toJson() const;
};

}  // namespace tarnwell
