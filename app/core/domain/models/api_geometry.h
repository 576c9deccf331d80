#pragma once

#include "core/domain/models/geometry_type.h"
#include "core/utils/json.h"

namespace tarnwell {

// A GeoJSON geometry as the server sends it; positions are longitude first.
struct ApiGeometry {
    GeometryType type = GeometryType::unknown;
    Json coordinates = Json::array();

    static ApiGeometry fromJson(const Json& json);
    Json toJson() const;

    bool operator==(const ApiGeometry&) const = default;
};

}  // namespace tarnwell
