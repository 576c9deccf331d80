/*
 * Converts a location's properties from and to JSON, keeping "no attributes" apart from "an empty
 * list of attributes" in both directions. An attribute that is not an object fails the whole read.
 */
#include "current_location_properties.h"

#include "core/error/json_type_error.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

CurrentLocationProperties CurrentLocationProperties::fromJson(const Json& json) {
    CurrentLocationProperties properties{json::integerOrNull(json, "locationID"),
                                         json::integerOrNull(json, "locationTypeID"), std::nullopt};
    if (const Json* attributes = json::arrayOrNull(json, "attributes")) {
        // Set before the loop, so that [] gives an empty list; without this line it would stay
        // nullopt.
        properties.attributes.emplace();
        for (const Json& attribute : *attributes) {
            if (!attribute.is_object()) {
                throw JsonTypeError("A location attribute is not an object");
            }
            properties.attributes->push_back(LocationAttribute::fromJson(attribute));
        }
    }
    return properties;
}

Json CurrentLocationProperties::toJson() const {
    Json json;
    // A default Json is null, so the key is written even when there is no value.
    json["locationID"] = locationID ? Json(*locationID) : Json();
    json["locationTypeID"] = locationTypeID ? Json(*locationTypeID) : Json();
    if (attributes) {
        // Made an array up front: with an empty list the loop adds nothing, and the member would
        // otherwise stay null.
        json["attributes"] = Json::array();
        for (const LocationAttribute& attribute : *attributes) {
            json["attributes"].push_back(attribute.toJson());
        }
    } else {
        json["attributes"] = Json();
    }
    return json;
}

}  // namespace tarnwell
