/*
 * Builds the upload's answer through the shared envelope reader or, for a refusal, from the given
 * status and texts, leaving the data at its defaults.
 */
#include "save_job_api_response.h"

#include "core/utils/json_envelope.h"

namespace tarnwell {

SaveJobApiResponse SaveJobApiResponse::fromJson(const Json& json) {
    return json::readEnvelope<SaveJobApiResponse>(json);
}

SaveJobApiResponse SaveJobApiResponse::refused(int statusCode, QString message, QString version) {
    SaveJobApiResponse response;
    response.version = std::move(version);
    response.statusCode = statusCode;
    response.message = std::move(message);
    return response;
}

}  // namespace tarnwell
