#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "core/utils/date_time.h"
#include "file_download_request.h"

namespace tarnwell {

// One entry of the download bookkeeping: the server's file name for a file still to be
// fetched, "" for a file the device already holds.
struct FileDownloadModel {
    std::int64_t id = 0;
    QString name;
    std::optional<DateTime> downloadedOn;

    FileDownloadRequest toRecord() const { return {id, downloadedOn}; }

    bool operator==(const FileDownloadModel&) const = default;
};

}  // namespace tarnwell
