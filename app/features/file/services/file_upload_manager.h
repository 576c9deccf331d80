#pragma once

#include <memory>

#include "core/services/s3/i_s3_client_factory.h"
#include "i_file_upload_manager.h"

namespace tarnwell {

class FileUploadManager final : public IFileUploadManager {
public:
    explicit FileUploadManager(std::shared_ptr<IS3ClientFactory> clients);

    // The entity tag comes back without its double quotes. A body of none is put as an empty
    // object.
    [[nodiscard]] QCoro::Task<UploadToS3Result> uploadFileToS3Async(UploadToS3Model model) override;

private:
    std::shared_ptr<IS3ClientFactory> clients_;
};

}  // namespace tarnwell
