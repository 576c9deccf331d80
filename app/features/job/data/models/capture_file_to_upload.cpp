/*
 * Builds the two-text record of a requested media file from its JSON object.
 */
#include "capture_file_to_upload.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

CaptureFileToUpload CaptureFileToUpload::fromJson(const Json& json) {
    return {json::requireString(json, "name"), json::requireString(json, "randomUrlKey")};
}

}  // namespace tarnwell
