#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "capture_file_to_upload.h"
#include "core/utils/json.h"
#include "features/file/data/models/upload_response.h"

namespace tarnwell {

// What the server answers to an accepted job: the media files it wants and where the first
// one goes. Holds short-lived credentials: never logged or stored.
struct SaveJobApiData {
    std::int64_t jobId = 0;
    std::optional<QString> referenceCode;
    std::vector<CaptureFileToUpload> files;
    std::optional<UploadResponse> uploadResponse;

    // "jobId" is required; "referenceCode" and "files" may be null, "uploadResponse" absent. A
    // key of the wrong type throws JsonTypeError.
    static SaveJobApiData fromJson(const Json& json);
};

}  // namespace tarnwell
