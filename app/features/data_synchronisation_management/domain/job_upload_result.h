#pragma once

namespace tarnwell {

// The counts of a completed job upload, for the summary.
struct JobUploadResult {
    // Completed jobs the server accepted, those completed on another device and those whose
    // files failed included.
    int uploaded = 0;
    // Accepted jobs whose media upload failed.
    int fileUploadFailed = 0;
};

}  // namespace tarnwell
