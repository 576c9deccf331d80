#pragma once

#include <QCoroTask>
#include <cstdint>
#include <vector>

#include "features/data_synchronisation_management/domain/synchronisation_outcome.h"
#include "features/file/data/models/file_model.h"

namespace tarnwell {

// The file side of a synchronisation and the job screens' view of a job's files.
class IFileService {
public:
    virtual ~IFileService() = default;

    // The job's active files in the current ERP instance, in the order the database gives.
    [[nodiscard]] virtual QCoro::Task<std::vector<FileModel>> getJobFiles(std::int64_t jobId) = 0;
    // Removes the local copies and rows of the current ERP instance's files that no job
    // references. Errors of the disk or the database are thrown.
    [[nodiscard]] virtual QCoro::Task<void> cleanUnreferencedFiles() = 0;
    // The attachments task of a synchronisation: the server's changed files are recorded, the
    // missing ones fetched into the attachments folder and the ones held reported. Never
    // throws: an error ends it as ServiceFailure "Error attempt downloading files" with the
    // error's text, after a crash report; downloads already started go on.
    [[nodiscard]] virtual QCoro::Task<SynchronisationOutcome> attemptDownload() = 0;
};

}  // namespace tarnwell
