/*
 * Reads one plan component from JSON; the first failing value throws, so no half-filled model is
 * returned.
 */
#include "plan_component_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

PlanComponentModel PlanComponentModel::fromJson(const Json& json) {
    PlanComponentModel model;
    model.id = json::requireInteger(json, "id");
    model.name = json::requireString(json, "name");
    model.code = json::requireString(json, "code");
    model.isActive = json::requireBool(json, "isActive");
    // A component with a null type id can be read but never matches the lookup's inner join.
    model.planComponentTypeId = json::integerOrNull(json, "planComponentTypeId");
    model.parentPath = json::stringOrNull(json, "parentPath");
    model.parentPlanComponentId = json::integerOrNull(json, "parentPlanComponentId");
    return model;
}

}  // namespace tarnwell
