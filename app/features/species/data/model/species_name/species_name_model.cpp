/*
 * Reads one species-name record key by key, without the base's readInto, so a record lacking both
 * "speciesId" and "status" fails on "speciesId".
 */
#include "species_name_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

SpeciesNameModel SpeciesNameModel::fromJson(const Json& json) {
    SpeciesNameModel model;
    model.id = json::requireInteger(json, "id");
    model.speciesId = json::requireInteger(json, "speciesId");
    model.nameType = json::stringOrNull(json, "nameType");
    model.status = json::requireString(json, "status");
    model.isActive = json::requireBool(json, "isActive");
    model.name = json::requireString(json, "name");
    return model;
}

}  // namespace tarnwell
