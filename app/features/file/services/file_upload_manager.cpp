/*
 * Puts one body into an S3 bucket through a client made for that call from the model's region and
 * credentials. An Exception ends up as text in the result, while other exception types pass on to
 * the awaiting caller.
 */
#include "file_upload_manager.h"

#include "core/error/exception.h"
#include "core/utils/crash_reporter.h"

namespace tarnwell {

FileUploadManager::FileUploadManager(std::shared_ptr<IS3ClientFactory> clients)
    : clients_(std::move(clients)) {
}

QCoro::Task<UploadToS3Result> FileUploadManager::uploadFileToS3Async(UploadToS3Model model) {
    S3PutObjectRequest request;
    request.bucket = model.bucketName();
    request.key = model.key();
    request.body = model.body().value_or(QByteArray());
    request.contentDisposition = QStringLiteral("attachment; filename=") + model.safeName();
    request.contentType = model.contentType();
    UploadToS3Result result;
    try {
        // Created inside the try, so an Exception from the factory is reported like a failed put.
        std::unique_ptr<IS3Client> client = clients_->create(model.region(), model.credentials());
        const std::optional<QString> etag = co_await client->putObject(std::move(request));
        // A put without an entity tag still counts as done: no error message is set.
        if (etag) {
            result.eTag = QString(*etag).remove(QLatin1Char('"'));
        }
    } catch (const Exception& error) {
        CrashReporter::recordException(error);
        result.errorMessage =
            QStringLiteral("Upload to S3 of ") + model.name() + QLatin1Char(' ') + error.message();
    }
    co_return result;
}

}  // namespace tarnwell
