/*
 * Reads a captured file from the device and passes it on with its bytes to the upload manager,
 * whose result goes back unchanged. A file that cannot be found ends in a result with an error
 * message and no upload.
 */
#include "capture_file_upload_manager.h"

namespace tarnwell {

CaptureFileUploadManager::CaptureFileUploadManager(std::shared_ptr<IFileDataAccess> fileDataAccess,
                                                   std::shared_ptr<IFileUploadManager> uploads)
    : fileDataAccess_(std::move(fileDataAccess)), uploads_(std::move(uploads)) {
}

QCoro::Task<UploadToS3Result> CaptureFileUploadManager::uploadCaptureFileAsync(
    UploadToS3Model model) {
    std::optional<QByteArray> body =
        co_await fileDataAccess_->getFileForUploadAsync(model.localPath());
    // An empty object confirmed as completed would tell the server the file arrived.
    if (!body) {
        UploadToS3Result missing;
        missing.errorMessage = QStringLiteral("File not found on the device: ") + model.name();
        co_return missing;
    }
    // The body has to be in the model before the model is moved into the upload.
    model.setBody(std::move(body));
    co_return co_await uploads_->uploadFileToS3Async(std::move(model));
}

}  // namespace tarnwell
