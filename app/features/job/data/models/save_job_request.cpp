/*
 * Writes an upload's body as JSON, letting the payload, the adhoc job and the instructions each
 * write their own part.
 */
#include "save_job_request.h"

namespace tarnwell {

Json SaveJobRequest::toJson() const {
    Json json = Json::object();
    json["Id"] = id;
    json["Code"] = code;
    json["Type"] = kType;
    json["Payload"] = payload.toJson();
    json["AdhocJob"] = adhocJob ? adhocJob->toJson() : Json(nullptr);
    json["InwardsInstructions"] = inwardsInstructions.toJson();
    return json;
}

}  // namespace tarnwell
