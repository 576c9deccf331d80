/*
 * Declares the attachment downloader, which works over three shared services: the file downloader,
 * the file data access and the storage that hands out paths. FileService sets the ERP instance and
 * user first, then starts a download for each file that is ready.
 */
#pragma once

#include <memory>

#include "features/file/data/i_file_data_access.h"
#include "i_attachment_download_manager.h"
#include "i_file_download_manager.h"
#include "i_file_storage_manager.h"

namespace tarnwell {

class AttachmentDownloadManager final : public IAttachmentDownloadManager {
public:
    AttachmentDownloadManager(std::shared_ptr<IFileDownloadManager> downloads,
                              std::shared_ptr<IFileDataAccess> fileDataAccess,
                              std::shared_ptr<IFileStorageManager> storage);

    void setInstance(QString erpInstanceCode, std::int64_t userId) override;
    // The strings come by value because FileService runs this detached, past the life of its own
    // variables; it learns the outcome from the file data access.
    [[nodiscard]] QCoro::Task<void> downloadAttachment(std::int64_t erpInstanceId,
                                                       std::int64_t fileId, QString address,
                                                       QString fileName) override;

private:
    std::shared_ptr<IFileDownloadManager> downloads_;
    std::shared_ptr<IFileDataAccess> fileDataAccess_;
    std::shared_ptr<IFileStorageManager> storage_;
};

}  // namespace tarnwell
