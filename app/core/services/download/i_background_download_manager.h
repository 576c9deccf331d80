#pragma once

#include <QString>
#include <memory>

#include "download_task.h"

namespace tarnwell {

// Downloads files in the background, a few at a time, each reported through its task.
class IBackgroundDownloadManager {
public:
    virtual ~IBackgroundDownloadManager() = default;

    // Queues a download of the address into the full path. None, and nothing queued, for an
    // empty address or one whose scheme is not http or https. The task's first change comes
    // from the event loop, never from inside this call.
    virtual std::shared_ptr<DownloadTask> add(QString address, QString path) = 0;
};

}  // namespace tarnwell
