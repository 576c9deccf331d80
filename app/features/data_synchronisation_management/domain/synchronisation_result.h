#pragma once

#include <utility>
#include <variant>

#include "attachment_download_result.h"
#include "job_download_result.h"
#include "job_upload_result.h"

namespace tarnwell {

// The success of one synchronisation task: plain (the task completed), or carrying the counts
// of a job upload or a job download, or what an attachment download could not bring. A value,
// copied freely; it has no equality and no text form of its own.
class SynchronisationResult {
public:
    SynchronisationResult() = default;
    // NOLINTBEGIN: implicit
    SynchronisationResult(JobUploadResult counts) : counts_(std::move(counts)) {}
    SynchronisationResult(JobDownloadResult counts) : counts_(counts) {}
    SynchronisationResult(AttachmentDownloadResult files) : counts_(std::move(files)) {}
    // NOLINTEND

    // Neither counts nor attachments.
    bool isPlain() const { return std::holds_alternative<std::monostate>(counts_); }
    // The counts of that kind, or null when the result carries other counts or none.
    const JobUploadResult* jobUploadResult() const {
        return std::get_if<JobUploadResult>(&counts_);
    }
    const JobDownloadResult* jobDownloadResult() const {
        return std::get_if<JobDownloadResult>(&counts_);
    }
    const AttachmentDownloadResult* attachmentDownloadResult() const {
        return std::get_if<AttachmentDownloadResult>(&counts_);
    }

private:
    std::variant<std::monostate, JobUploadResult, JobDownloadResult, AttachmentDownloadResult>
        counts_;
};

}  // namespace tarnwell
