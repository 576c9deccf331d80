#pragma once

#include <QString>

#include "core/utils/json.h"
#include "save_job_api_data.h"

namespace tarnwell {

// The server's answer to one job upload. For a 200 its envelope; for a refusal its HTTP status
// with the server's text and no data.
struct SaveJobApiResponse {
    QString version;
    int statusCode = 0;
    QString message;
    SaveJobApiData data;

    // Every key required with its type; a missing or mistyped key throws JsonTypeError.
    static SaveJobApiResponse fromJson(const Json& json);
    static SaveJobApiResponse refused(int statusCode, QString message, QString version = {});
};

}  // namespace tarnwell
