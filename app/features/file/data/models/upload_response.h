#pragma once

#include <QString>
#include <optional>

#include "core/utils/json.h"

namespace tarnwell {

// One upload target: where the next file goes and the short-lived credentials that may put it
// there. Held in memory for one file only; never stored or logged.
struct UploadResponse {
    QString region;
    QString bucketName;
    QString filePath;  // the object key
    QString accessKeyId;
    QString secretAccessKey;
    QString sessionToken;
    std::optional<QString> errorMessage;

    // The six texts are required, "errorMessage" may be absent or null; a missing or mistyped
    // key throws JsonTypeError.
    static UploadResponse fromJson(const Json& json);
    // No target: six empty texts and the reason.
    static UploadResponse failed(QString errorMessage);

    bool operator==(const UploadResponse&) const = default;
};

}  // namespace tarnwell
