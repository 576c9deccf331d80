/*
 * Declares the step between a file captured on the device and its upload: the bytes are read
 * through the data access, then handed on to the upload manager.
 */
#pragma once

#include <memory>

#include "features/file/data/i_file_data_access.h"
#include "i_capture_file_upload_manager.h"
#include "i_file_upload_manager.h"

namespace tarnwell {

class CaptureFileUploadManager final : public ICaptureFileUploadManager {
public:
    CaptureFileUploadManager(std::shared_ptr<IFileDataAccess> fileDataAccess,
                             std::shared_ptr<IFileUploadManager> uploads);

    [[nodiscard]] QCoro::Task<UploadToS3Result> uploadCaptureFileAsync(
        UploadToS3Model model) override;

private:
    std::shared_ptr<IFileDataAccess> fileDataAccess_;
    std::shared_ptr<IFileUploadManager> uploads_;
};

}  // namespace tarnwell
