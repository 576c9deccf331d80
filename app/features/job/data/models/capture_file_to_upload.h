#pragma once

#include <QString>

#include "core/utils/json.h"

namespace tarnwell {

// A media file the server asks for after accepting a job.
struct CaptureFileToUpload {
    QString name;
    // The server's key for the file in its upload chain.
    QString randomUrlKey;

    // Both keys required as texts; otherwise throws JsonTypeError.
    static CaptureFileToUpload fromJson(const Json& json);

    bool operator==(const CaptureFileToUpload&) const = default;
};

}  // namespace tarnwell
