#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>

namespace tarnwell {

// The file side's bridge to the background download manager.
class IFileDownloadManager {
public:
    using OnCompleted = std::function<void()>;
    using OnFailed = std::function<void()>;
    using OnProgress = std::function<void(double fraction)>;

    virtual ~IFileDownloadManager() = default;

    // Starts a download of the address into the full path. Each change of its status to
    // completed or failed calls that callback, each change of its progress the progress one,
    // on the UI thread. False, and no callback ever, when no download could be started (an
    // empty address, one that is not http or https).
    [[nodiscard]] virtual QCoro::Task<bool> downloadFile(QString address, QString path,
                                                         OnCompleted onCompleted, OnFailed onFailed,
                                                         OnProgress onProgress) = 0;
};

}  // namespace tarnwell
