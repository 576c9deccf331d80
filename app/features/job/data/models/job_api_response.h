#pragma once

#include <QString>

#include "core/utils/json.h"
#include "job_api_data.h"

namespace tarnwell {

// The server's envelope around one page of the job download.
struct JobApiResponse {
    QString version;
    // Only 200 carries jobs.
    int statusCode = 0;
    QString message;
    JobApiData data;

    // Every key required with its type; a missing or mistyped key throws JsonTypeError.
    static JobApiResponse fromJson(const Json& json);
    // The answer to a 202 or 304: that status and message, no token, no records, stamped now.
    static JobApiResponse withoutJobs(int statusCode, QString message, DateTime now);
};

}  // namespace tarnwell
