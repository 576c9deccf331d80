#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace tarnwell {

// Where a file's download stands. The file table stores a value's position (0 to 8); only
// none, downloaded and downloadfailed are ever written. Values order by position.
enum class FileDownloadStatus : int {
    none,
    failed,
    expired,
    ready,
    cancelled,
    downloading,
    paused,
    downloaded,
    downloadfailed,
};

inline int positionOf(FileDownloadStatus status) {
    return static_cast<int>(status);
}

// The value at that position; none for a position outside 0 to 8.
std::optional<FileDownloadStatus> fileDownloadStatusAt(std::int64_t position);

// "FileDownloadStatus." followed by the value's name.
QString toString(FileDownloadStatus status);

}  // namespace tarnwell
