#pragma once

#include <QCoroTask>

#include "features/file/data/models/upload_to_s3_model.h"
#include "features/file/data/models/upload_to_s3_result.h"

namespace tarnwell {

// One put of a file into cloud storage.
class IFileUploadManager {
public:
    virtual ~IFileUploadManager() = default;

    // The model's body must be set. A refusal or transport error of the store comes back as the
    // result's error message, after a crash report; programming errors are thrown.
    [[nodiscard]] virtual QCoro::Task<UploadToS3Result> uploadFileToS3Async(
        UploadToS3Model model) = 0;
};

}  // namespace tarnwell
