/*
 * Writes an adhoc job as one JSON object; each key is set on every call, with address and info
 * going through optionalJson because they may be absent.
 */
#include "adhoc_job.h"

namespace tarnwell {

Json AdhocJob::toJson() const {
    Json json = Json::object();
    json["adhocFormKey"] = adhocFormKey;
    json["entityType"] = entityType;
    json["entityId"] = entityId;
    json["address"] = optionalJson(address);
    json["title"] = title;
    json["details"] = details;
    json["latitude"] = latitude;
    json["longitude"] = longitude;
    json["card"] = card;
    json["info"] = optionalJson(info);
    json["formId"] = formId;
    return json;
}

}  // namespace tarnwell
