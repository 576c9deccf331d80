#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/utils/date_time.h"
#include "features/file/domain/file_download_status.h"

namespace tarnwell {

struct DB_File;

// The text entries of a file for the details panels, in their fixed key order.
using FileDataMap = std::vector<std::pair<QString, QString>>;

// One server file as the other features see it, read from its file-table row (the row's
// is_deleted flag is not carried). Not changed after it is built.
struct FileModel {
    std::int64_t id = 0;
    QString fileName;
    std::int64_t erpInstanceId = 0;
    std::int64_t size = 0;
    bool isHistory = false;
    QString contentType;
    DateTime fileTimestamp = DateTime::fromMicrosecondsSinceEpoch(0);
    std::optional<QString> presignedDownloadUrl;
    std::optional<QString> localPath;
    FileDownloadStatus downloadStatus = FileDownloadStatus::none;
    std::optional<QString> errorMessage;
    std::optional<DateTime> downloadedOn;

    // Field by field. A stored status outside 0 to 8 throws std::invalid_argument.
    static FileModel fromDB(const DB_File& row);
    FileModel clone() const { return *this; }

    // By extension (the text after the last ".", the whole name without one): equal extensions
    // compare the lower-case names, other extensions their lower-case forms, by UTF-16 code
    // units. Note: this is no strict ordering (a.pdf < b.pdf, yet both equal c.PDF), so never
    // sort with it; sortForDisplay orders consistently with every non-zero result.
    int compareTo(const FileModel& other) const;

    // "FileId", "LeadingIcon" ("pdf" for exactly "application/pdf", else "default"),
    // "FileName", "FileSize" and "FileURL" (the local path, "" without one).
    FileDataMap toFileDataMap() const;

    // A job's files by lower-case extension, then lower-case name, then exact name.
    static void sortForDisplay(std::vector<FileModel>& files);

    bool operator==(const FileModel&) const = default;
};

}  // namespace tarnwell
