#pragma once

#include <vector>

#include "core/utils/json.h"
#include "file_api_record.h"

namespace tarnwell {

// The reply of GET "files"; of its envelope only the records are kept.
struct FileApiResponse {
    std::vector<FileApiRecord> records;

    // A body of the wrong shape throws JsonTypeError.
    static FileApiResponse fromJson(const Json& body);
};

}  // namespace tarnwell
