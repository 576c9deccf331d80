#include "upload_job_server_status.h"

namespace tarnwell {

QString uploadJobServerStatusName(UploadJobServerStatus status) {
    switch (status) {
        case UploadJobServerStatus::all_upload_success:
            return QStringLiteral("all_upload_success");
        case UploadJobServerStatus::
            job_upload_success_although_it_has_been_completed_on_another_device:
            return QStringLiteral(
                "job_upload_success_although_it_has_been_completed_on_another_device");
        case UploadJobServerStatus::job_upload_success_but_file_upload_failed:
            return QStringLiteral("job_upload_success_but_file_upload_failed");
        case UploadJobServerStatus::upload_failed_due_to_server_cancelled_the_job:
            break;
    }
    return QStringLiteral("upload_failed_due_to_server_cancelled_the_job");
}

}  // namespace tarnwell
