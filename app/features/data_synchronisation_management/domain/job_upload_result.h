#pragma once

#include <QString>
#include <vector>

namespace tarnwell {

// A job as the summary names it.
struct JobLabel {
    QString code;
    QString title;

    bool operator==(const JobLabel&) const = default;
};

// A job the server did not take, with what it said: a status other than 200 and 409, or a 409
// for a job it cancelled.
struct RefusedJobUpload {
    JobLabel job;
    int statusCode = 0;
    QString message;

    bool operator==(const RefusedJobUpload&) const = default;
};

// The counts of a completed job upload, for the summary, and the jobs it names.
struct JobUploadResult {
    // Completed jobs the server accepted, those completed on another device and those whose
    // files failed included.
    int uploaded = 0;
    // Accepted jobs whose media upload failed.
    int fileUploadFailed = 0;
    // Jobs sent that stay on the device because their media have not all reached the store.
    std::vector<JobLabel> filesWaiting = {};
    std::vector<RefusedJobUpload> refused = {};
};

}  // namespace tarnwell
