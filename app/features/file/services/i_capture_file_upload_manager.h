#pragma once

#include <QCoroTask>

#include "features/file/data/models/upload_to_s3_model.h"
#include "features/file/data/models/upload_to_s3_result.h"

namespace tarnwell {

// Reads a captured file and puts it into cloud storage.
class ICaptureFileUploadManager {
public:
    virtual ~ICaptureFileUploadManager() = default;

    // A model without a local path is not put: its result is the error "File not found on the
    // device: " and the name. A file that cannot be read throws FileSystemException; the
    // store's failures come back as the result's error message.
    [[nodiscard]] virtual QCoro::Task<UploadToS3Result> uploadCaptureFileAsync(
        UploadToS3Model model) = 0;
};

}  // namespace tarnwell
