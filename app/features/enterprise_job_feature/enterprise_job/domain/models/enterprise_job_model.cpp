/*
 * Decodes one enterprise job record from JSON, key by key. Only the id, the active flag and the
 * group id must be present; a missing type, sub type, classification, text or date leaves its
 * field empty. The first value that does not read throws, so no partly filled record is returned.
 */
#include "enterprise_job_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

EnterpriseJobModel EnterpriseJobModel::fromJson(const Json& json) {
    EnterpriseJobModel model;
    // The id is inherited from BusinessDataModel, and the dataset service stages it apart from
    // stagingFields.
    model.id = json::requireInteger(json, "id");
    model.isActive = json::requireBool(json, "isActive");
    model.enterpriseJobGroupId = json::requireInteger(json, "enterpriseJobGroupId");
    model.enterpriseJobTypeId = json::integerOrNull(json, "enterpriseJobTypeId");
    model.enterpriseJobSubTypeId = json::integerOrNull(json, "enterpriseJobSubTypeId");
    model.recordClassificationId = json::integerOrNull(json, "recordClassificationId");
    model.name = json::stringOrNull(json, "name");
    model.description = json::stringOrNull(json, "description");
    model.issuedDate = json::isoDateTimeOrNull(json, "issuedDate");
    model.expiryDate = json::isoDateTimeOrNull(json, "expiryDate");
    model.surrenderedDate = json::isoDateTimeOrNull(json, "surrenderedDate");
    return model;
}

}  // namespace tarnwell
