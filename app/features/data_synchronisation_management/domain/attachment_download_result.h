#pragma once

#include <QString>
#include <vector>

namespace tarnwell {

// What a run of the job attachments' download could not bring, for the summary.
struct AttachmentDownloadResult {
    // The names of the files that failed, that the server gave up on, or that were still on
    // their way when the run ended, in the order the run met them.
    std::vector<QString> notDownloaded;
};

}  // namespace tarnwell
