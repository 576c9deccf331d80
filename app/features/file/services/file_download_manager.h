/*
 * Declares the adapter between background download tasks and plain callbacks. The awaited bool
 * tells whether a task was added, not whether the file arrived.
 */
#pragma once

#include <memory>

#include "core/services/download/i_background_download_manager.h"
#include "i_file_download_manager.h"

namespace tarnwell {

class FileDownloadManager final : public IFileDownloadManager {
public:
    explicit FileDownloadManager(std::shared_ptr<IBackgroundDownloadManager> downloads);

    [[nodiscard]] QCoro::Task<bool> downloadFile(QString address, QString path,
                                                 OnCompleted onCompleted, OnFailed onFailed,
                                                 OnProgress onProgress) override;

private:
    std::shared_ptr<IBackgroundDownloadManager> downloads_;
};

}  // namespace tarnwell
