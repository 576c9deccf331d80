#pragma once

namespace tarnwell {

// Where one background download stands; completed and failed are final.
enum class DownloadTaskStatus {
    enqueued,
    running,
    completed,
    failed,
};

}  // namespace tarnwell
