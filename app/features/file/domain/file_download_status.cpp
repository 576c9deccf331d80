/*
 * Converts between stored positions, status values and their text, with the name table also
 * setting the valid range.
 */
#include "file_download_status.h"

#include <array>

namespace tarnwell {

namespace {

// The order must match the enum, since a position is used directly as the index.
constexpr std::array<const char*, 9> kStatusNames = {
    "none",        "failed", "expired",    "ready",          "cancelled",
    "downloading", "paused", "downloaded", "downloadfailed",
};

}  // namespace

std::optional<FileDownloadStatus> fileDownloadStatusAt(std::int64_t position) {
    // Compared at 64 bits before narrowing, so a huge stored number cannot wrap round to a valid
    // position.
    if (position < 0 || position >= static_cast<std::int64_t>(kStatusNames.size())) {
        return std::nullopt;
    }
    return static_cast<FileDownloadStatus>(position);
}

QString toString(FileDownloadStatus status) {
    return QStringLiteral("FileDownloadStatus.")
           + QLatin1String(kStatusNames[static_cast<size_t>(positionOf(status))]);
}

}  // namespace tarnwell
