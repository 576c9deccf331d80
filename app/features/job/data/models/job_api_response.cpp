/*
 * Makes the job download's answer either through the shared envelope reader or, for a reply
 * without jobs, from default members and the caller's time.
 */
#include "job_api_response.h"

#include "core/utils/json_envelope.h"

namespace tarnwell {

JobApiResponse JobApiResponse::fromJson(const Json& json) {
    return json::readEnvelope<JobApiResponse>(json);
}

JobApiResponse JobApiResponse::withoutJobs(int statusCode, QString message, DateTime now) {
    JobApiResponse response;
    response.statusCode = statusCode;
    response.message = std::move(message);
    response.data.timestamp = now;
    return response;
}

}  // namespace tarnwell
