#pragma once

#include <memory>

#include "features/file/data/i_file_data_access.h"
#include "i_file_service.h"

namespace tarnwell {

class FileService final : public IFileService {
public:
    explicit FileService(std::shared_ptr<IFileDataAccess> fileDataAccess);

    [[nodiscard]] QCoro::Task<std::vector<FileModel>> getJobFiles(std::int64_t jobId) override;
    // Only a regular file below the ERP instance's attachments folder is deleted: a stored path
    // that is a folder, a link, lies elsewhere or is gone stays as it is, and its row still
    // goes. A file that cannot be deleted throws FileSystemException before any row goes.
    [[nodiscard]] QCoro::Task<void> cleanUnreferencedFiles() override;

private:
    std::shared_ptr<IFileDataAccess> fileDataAccess_;
};

}  // namespace tarnwell
