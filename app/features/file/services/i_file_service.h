#pragma once

#include <QCoroTask>
#include <cstdint>
#include <vector>

#include "features/data_synchronisation_management/domain/synchronisation_outcome.h"
#include "features/file/data/models/file_model.h"
#include "features/file/data/models/file_upload.h"
#include "features/file/data/models/files_by_job.h"
#include "features/file/data/models/upload_files_model.h"
#include "quillmere/src/models/media_file.h"

namespace tarnwell {

// The file side of a synchronisation and the job screens' view of a job's files.
class IFileService {
public:
    virtual ~IFileService() = default;

    // The job's active files in the current ERP instance, in file id order.
    [[nodiscard]] virtual QCoro::Task<std::vector<FileModel>> getJobFiles(std::int64_t jobId) = 0;
    // Each job's files as getJobFiles gives them, for every job of the ERP instance with an
    // active link, read together without ids: a caller takes the lists of its own jobs. A job
    // without files has no entry.
    [[nodiscard]] virtual QCoro::Task<FilesByJob> getFilesOfAllJobs(std::int64_t erpInstanceId) = 0;
    // Removes the local copies and rows of the current ERP instance's files that no job
    // references. Errors of the disk or the database are thrown.
    [[nodiscard]] virtual QCoro::Task<void> cleanUnreferencedFiles() = 0;
    // The attachments task of a synchronisation: the server's changed files are recorded, the
    // missing ones fetched into the attachments folder and the ones held reported. Success
    // carries an AttachmentDownloadResult with the files it did not bring. Never throws: an
    // error ends it as ServiceFailure "Error attempt downloading files" with the error's text,
    // after a crash report; downloads already started go on.
    [[nodiscard]] virtual QCoro::Task<SynchronisationOutcome> attemptDownload() = 0;

    // The job request's entries of the media files that exist on disk, in list order.
    [[nodiscard]] virtual QCoro::Task<std::vector<FileUpload>> prepareMediaFiles(
        std::vector<quillmere::MediaFile> mediaFiles) = 0;
    // The entry of one media file; none when no file is at its path. The MIME type is the one
    // its extension gives, none for an unknown extension.
    [[nodiscard]] virtual QCoro::Task<std::optional<FileUpload>> prepareMediaFile(
        quillmere::MediaFile mediaFile) = 0;
    // Puts each file into cloud storage with the current target and confirms it to the server,
    // whose reply is the target of the next file. True when every file was put and confirmed.
    // A failed put is confirmed as not completed and the chain goes on; a target with an error
    // or without key or credentials ends it at once with false. A file that cannot be read and
    // every failure of the confirmation call are thrown.
    [[nodiscard]] virtual QCoro::Task<bool> uploadFilesAsync(UploadFilesModel model) = 0;
};

}  // namespace tarnwell
