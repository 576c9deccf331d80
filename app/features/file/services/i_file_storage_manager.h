#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>

#include "quillmere/i_file_path_manager.h"

namespace tarnwell {

// Where the application's files live: a job's media below the support folder per ERP instance,
// user and job, and the attachments in the folder all users share, per ERP instance. Paths
// follow the registration of the last switchInstance; a path operation before the first one
// throws std::logic_error. Folders that cannot be made throw FileSystemException.
//
// A handed-out path is never handed out again while its file does not exist, until the writer
// gives it back with releasePath.
class IFileStorageManager : public quillmere::IFilePathManager {
public:
    ~IFileStorageManager() override = default;

    // An ERP instance code that cannot name a folder throws std::invalid_argument and leaves
    // the registration as it was.
    virtual void switchInstance(QString erpInstanceCode, std::int64_t userId) = 0;
    // The server's name made one safe base name; "attachment" when nothing of it is left.
    [[nodiscard]] virtual QCoro::Task<QString> getAttachmentsPath(QString fileName) = 0;
    // The job's media folder with everything in it; nothing when it does not exist.
    [[nodiscard]] virtual QCoro::Task<void> deleteJobFilesFolder(QString jobId) = 0;
    // Whether the job's media folder, or a folder inside it, holds a file.
    [[nodiscard]] virtual QCoro::Task<bool> holdsJobFiles(QString jobId) = 0;
    // A handed-out path whose file will not be written (a failed download).
    virtual void releasePath(const QString& path) = 0;
};

}  // namespace tarnwell
