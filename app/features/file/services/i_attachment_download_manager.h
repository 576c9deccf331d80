#pragma once

#include <QCoroTask>
#include <QString>
#include <cstdint>

namespace tarnwell {

// Fetches one attachment into the attachments folder and records its outcome on its row.
class IAttachmentDownloadManager {
public:
    virtual ~IAttachmentDownloadManager() = default;

    // The registration whose attachments folder the next downloads go to. A code that cannot
    // name a folder throws std::invalid_argument.
    virtual void setInstance(QString erpInstanceCode, std::int64_t userId) = 0;
    // Starts the download into a new unique path for the name. Its outcome is written later on
    // the file's row of the ERP instance given, whenever it arrives: downloaded with the path
    // and the time in UTC, or downloadfailed. An address that starts no download writes
    // nothing. Errors of the folder are thrown.
    [[nodiscard]] virtual QCoro::Task<void> downloadAttachment(std::int64_t erpInstanceId,
                                                               std::int64_t fileId, QString address,
                                                               QString fileName) = 0;
};

}  // namespace tarnwell
