#pragma once

#include <QString>
#include <array>

namespace tarnwell {

// How the upload of one job ended. Held in memory only: code goes by the names, never by the
// positions.
enum class UploadJobServerStatus {
    // The job and all its media files were sent; the job is marked synced and removed.
    all_upload_success,
    // The server answered 409 with a text without "cancelled".
    job_upload_success_although_it_has_been_completed_on_another_device,
    // The job was accepted but a media file upload failed; the job stays on the device.
    job_upload_success_but_file_upload_failed,
    // The server answered 409 with a text that contains "cancelled".
    upload_failed_due_to_server_cancelled_the_job,
};

inline constexpr std::array<UploadJobServerStatus, 4> kUploadJobServerStatuses = {
    UploadJobServerStatus::all_upload_success,
    UploadJobServerStatus::job_upload_success_although_it_has_been_completed_on_another_device,
    UploadJobServerStatus::job_upload_success_but_file_upload_failed,
    UploadJobServerStatus::upload_failed_due_to_server_cancelled_the_job};

// The value's name as it is spelled above.
QString uploadJobServerStatusName(UploadJobServerStatus status);

}  // namespace tarnwell
