/*
 * Reads the server's answer to an accepted job member by member; the first bad one throws, so the
 * caller gets a whole result or none.
 */
#include "save_job_api_data.h"

#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

SaveJobApiData SaveJobApiData::fromJson(const Json& json) {
    SaveJobApiData data;
    data.jobId = json::requireInteger(json, "jobId");
    data.referenceCode = json::stringOrNull(json, "referenceCode");
    if (const Json* files = json::arrayOrNull(json, "files")) {
        for (const Json& file : *files) {
            data.files.push_back(CaptureFileToUpload::fromJson(file));
        }
    }
    // Unlike "files" above, a null here does not count as absent: it is not an object, so it
    // throws.
    const auto target = json.find("uploadResponse");
    if (target != json.end()) {
        if (!target->is_object()) {
            throw JsonTypeError("JSON member \"uploadResponse\" is not an object");
        }
        data.uploadResponse = UploadResponse::fromJson(*target);
    }
    return data;
}

}  // namespace tarnwell
