#pragma once

#include <QString>

#include "core/utils/json.h"
#include "upload_response.h"

namespace tarnwell {

// The server's answer to a confirmation: its envelope and the target for the next file.
struct CompleteUploadFileResponse {
    QString version;
    int statusCode = 0;
    QString message;
    UploadResponse data;

    // "version", "statusCode", "message" and the object "data" are required; a missing or
    // mistyped key throws JsonTypeError.
    static CompleteUploadFileResponse fromJson(const Json& json);
};

}  // namespace tarnwell
