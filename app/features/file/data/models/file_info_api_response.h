#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "core/utils/date_time.h"
#include "core/utils/json.h"
#include "file_info_api_record.h"

namespace tarnwell {

// One page of GET "file-info".
struct FileInfoApiResponse {
    QString version;
    int statusCode = 0;
    QString message;
    DateTime timestamp = DateTime::fromMicrosecondsSinceEpoch(0);
    std::optional<QString> nextRequestToken;
    std::vector<FileInfoApiRecord> records;

    // A body of the wrong shape throws JsonTypeError.
    static FileInfoApiResponse fromJson(const Json& body);
    // An answer without a page (202, 304): that status, the time now in local time, no token
    // and no records.
    static FileInfoApiResponse not200(int status);
};

}  // namespace tarnwell
