/*
 * Writes a regional context record back as a JSON object that fromJson accepts again.
 */
#include "species_reference_models.h"

namespace tarnwell {

Json RegionalSpeciesContextModel::toJson() const {
    Json json = Json::object();
    json["id"] = id;
    json["status"] = status;
    json["isActive"] = isActive;
    json["name"] = name;
    return json;
}

}  // namespace tarnwell
