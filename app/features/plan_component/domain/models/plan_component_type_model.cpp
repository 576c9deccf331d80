/*
 * Reads one plan component type from JSON; all three keys are required, so a failing one throws
 * before anything is returned.
 */
#include "plan_component_type_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

PlanComponentTypeModel PlanComponentTypeModel::fromJson(const Json& json) {
    PlanComponentTypeModel model;
    model.id = json::requireInteger(json, "id");
    model.name = json::requireString(json, "name");
    model.isActive = json::requireBool(json, "isActive");
    return model;
}

}  // namespace tarnwell
