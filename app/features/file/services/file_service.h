#pragma once

#include <QHash>
#include <memory>
#include <optional>
#include <vector>

#include "core/utils/i_delay.h"
#include "features/file/data/datasources/i_file_api_service.h"
#include "features/file/data/i_file_data_access.h"
#include "features/file/data/models/complete_upload_file_request.h"
#include "i_attachment_download_manager.h"
#include "i_capture_file_upload_manager.h"
#include "i_file_service.h"

namespace tarnwell {

class FileService final : public IFileService {
public:
    static constexpr int kMaximumPasses = 20;
    static constexpr std::chrono::milliseconds kPause{100};

    // Only the data access is needed for the job files and the clean-up.
    FileService(std::shared_ptr<IFileDataAccess> fileDataAccess,
                std::shared_ptr<IAttachmentDownloadManager> attachmentDownloads = nullptr,
                std::shared_ptr<IFileApiService> fileApi = nullptr,
                std::shared_ptr<IDelay> delay = nullptr,
                std::shared_ptr<ICaptureFileUploadManager> captureUploads = nullptr);

    [[nodiscard]] QCoro::Task<std::vector<FileModel>> getJobFiles(std::int64_t jobId) override;
    [[nodiscard]] QCoro::Task<FilesByJob> getFilesOfAllJobs(std::int64_t erpInstanceId) override;
    // Only a regular file below the ERP instance's attachments folder is deleted: a stored path
    // that is a folder, a link, lies elsewhere or is gone stays as it is, and its row still
    // goes. A file that cannot be deleted throws FileSystemException before any row goes.
    [[nodiscard]] QCoro::Task<void> cleanUnreferencedFiles() override;
    [[nodiscard]] QCoro::Task<SynchronisationOutcome> attemptDownload() override;
    [[nodiscard]] QCoro::Task<std::vector<FileUpload>> prepareMediaFiles(
        std::vector<quillmere::MediaFile> mediaFiles) override;
    [[nodiscard]] QCoro::Task<std::optional<FileUpload>> prepareMediaFile(
        quillmere::MediaFile mediaFile) override;
    // Mends of the chain: a file without a local path is not put but confirmed as not
    // completed, and a confirmation whose "statusCode" is not 200 makes the result false.
    [[nodiscard]] QCoro::Task<bool> uploadFilesAsync(UploadFilesModel model) override;

    // One whole exchange with the server, in at most kMaximumPasses passes: "Done successfully",
    // or "Download file retry loop exited after 20 attempts" when the last pass was reached.
    // The file rows are merged at once; the file dataset's sync date moves to the server's time
    // only once every file the server offered (failed and expired ones aside) is on the device,
    // so that whatever is still missing is listed again next time. Errors are thrown.
    [[nodiscard]] QCoro::Task<QString> getFilesFromServer();

private:
    // What one run keeps track of.
    struct Run {
        std::int64_t erpInstanceId = 0;
        std::int64_t userId = 0;
        std::vector<FileDownloadModel> waiting;
        std::vector<FileDownloadModel> downloaded;
        std::vector<std::int64_t> inFlight;
        std::optional<SyncControlSchemaCompanion> syncControl;  // once every page came with 200
        bool downloadFailed = false;
        // The server's name of each file offered, and the names of those not brought.
        QHash<std::int64_t, QString> names;
        std::vector<QString> notDownloaded;

        bool isWorkLeft() const { return !waiting.empty() || !inFlight.empty(); }
    };

    // The exchange of getFilesFromServer, for a run that keeps what it could not bring.
    [[nodiscard]] QCoro::Task<QString> exchange(Run& run);

    [[nodiscard]] QCoro::Task<void> getFileInfoFromServer(Run& run,
                                                          LastSynchronisationRecord record);
    [[nodiscard]] QCoro::Task<void> stagePage(Run& run, std::vector<FileInfoApiRecord> records);
    [[nodiscard]] QCoro::Task<void> sendDownloadListToServer(Run& run);
    [[nodiscard]] QCoro::Task<void> getFileUrlsFromServer(Run& run);
    [[nodiscard]] QCoro::Task<void> subtractDownloadFiles(Run& run);
    [[nodiscard]] QCoro::Task<void> subtractFailedDownloads(Run& run);
    [[nodiscard]] QCoro::Task<void> advanceSyncDate(const Run& run);
    void startMerge();
    [[nodiscard]] QCoro::Task<UploadToS3Result> sendFileToS3Async(FileUploadModel file,
                                                                  UploadResponse target);
    // The next target, and whether the server accepted the confirmation.
    [[nodiscard]] QCoro::Task<std::pair<UploadResponse, bool>> completeUploadFileAsync(
        CompleteUploadFileRequest request);

    std::shared_ptr<IFileDataAccess> fileDataAccess_;
    std::shared_ptr<IAttachmentDownloadManager> attachmentDownloads_;
    std::shared_ptr<IFileApiService> fileApi_;
    std::shared_ptr<IDelay> delay_;
    std::shared_ptr<ICaptureFileUploadManager> captureUploads_;
};

}  // namespace tarnwell
