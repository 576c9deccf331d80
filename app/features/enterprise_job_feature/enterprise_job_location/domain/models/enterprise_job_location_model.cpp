/*
 * Builds a location link from one JSON object, key by key. The first key that fails its check
 * throws, so a half-filled model is never returned.
 */
#include "enterprise_job_location_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

EnterpriseJobLocationModel EnterpriseJobLocationModel::fromJson(const Json& json) {
    EnterpriseJobLocationModel model;
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    model.enterpriseJobId = json::requireInteger(json, "enterpriseJobId");
    model.locationId = json::requireInteger(json, "locationId");
    return model;
}

}  // namespace tarnwell
