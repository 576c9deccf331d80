#pragma once

#include <variant>

#include "job_download_result.h"
#include "job_upload_result.h"

namespace tarnwell {

// The success of one synchronisation task: plain (the task completed), or carrying the counts
// of a job upload or a job download. A value, copied freely; it has no equality and no text
// form of its own.
class SynchronisationResult {
public:
    SynchronisationResult() = default;
    SynchronisationResult(JobUploadResult counts) : counts_(counts) {}    // NOLINT: implicit
    SynchronisationResult(JobDownloadResult counts) : counts_(counts) {}  // NOLINT: implicit

    // Neither upload nor download counts.
    bool isPlain() const { return std::holds_alternative<std::monostate>(counts_); }
    // The counts of that kind, or null when the result carries other counts or none.
    const JobUploadResult* jobUploadResult() const {
        return std::get_if<JobUploadResult>(&counts_);
    }
    const JobDownloadResult* jobDownloadResult() const {
        return std::get_if<JobDownloadResult>(&counts_);
    }

private:
    std::variant<std::monostate, JobUploadResult, JobDownloadResult> counts_;
};

}  // namespace tarnwell
