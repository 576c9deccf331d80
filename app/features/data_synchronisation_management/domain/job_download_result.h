#pragma once

namespace tarnwell {

// The counts of a completed job download, for the summary.
struct JobDownloadResult {
    int totalReceived = 0;
    // Existing jobs that failed to synchronise.
    int existingFailed = 0;
    int downloaded = 0;
    int updated = 0;
    int cancelled = 0;
};

}  // namespace tarnwell
