#pragma once

#include "core/domain/models/geometry_type.h"
#include "core/utils/json.h"

namespace tarnwell {

// A GeoJSON geometry as the server sends it; positions are longitude first.
struct ApiGeometry {
    GeometryType type = GeometryType::unknown;
    Json coordinates = Json::array();

    // Throws JsonTypeError when "coordinates" is missing or not a list.
    static ApiGeometry fromJson(const Json& json);
    // The type that fromJson reads from "type": its name in any case, else unknown.
    static GeometryType typeOf(const Json& json);
    Json toJson() const;

    bool operator==(const ApiGeometry&) const = default;
};

}  // namespace tarnwell
