#include "complete_upload_file_response.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

CompleteUploadFileResponse CompleteUploadFileResponse::fromJson(const Json& json) {
    CompleteUploadFileResponse response;
    response.version = json::requireString(json, "version");
    response.statusCode = static_cast<int>(json::requireInteger(json, "statusCode"));
    response.message = json::requireString(json, "message");
    response.data = UploadResponse::fromJson(json::requireObject(json, "data"));
    return response;
}

}  // namespace tarnwell
