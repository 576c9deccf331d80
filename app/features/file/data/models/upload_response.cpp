/*
 * Produces an upload target, either parsed from the server's JSON or as an empty one that carries
 * a failure reason.
 */
#include "upload_response.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

UploadResponse UploadResponse::fromJson(const Json& json) {
    UploadResponse target;
    target.region = json::requireString(json, "region");
    target.bucketName = json::requireString(json, "bucketName");
    target.filePath = json::requireString(json, "filePath");
    target.accessKeyId = json::requireString(json, "accessKeyId");
    target.secretAccessKey = json::requireString(json, "secretAccessKey");
    target.sessionToken = json::requireString(json, "sessionToken");
    // A parsed target can carry a message beside its credentials, so filled texts alone do not
    // show that the server reported no error.
    target.errorMessage = json::stringOrNull(json, "errorMessage");
    return target;
}

UploadResponse UploadResponse::failed(QString errorMessage) {
    UploadResponse target;
    target.errorMessage = std::move(errorMessage);
    return target;
}

}  // namespace tarnwell
