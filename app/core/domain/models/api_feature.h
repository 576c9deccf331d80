/*
 * Reads one feature from JSON: the geometry is required, while the properties go through the
 * caller's reader and are optional. Errors thrown by the geometry or the reader pass to the
 * caller.
 */
#pragma once

#include <functional>
#include <optional>

#include "api_geometry.h"
#include "core/utils/json_reader.h"

namespace tarnwell {

// A GeoJSON feature whose properties the caller reads into its own model.
template <typename Properties>
struct ApiFeature {
    using ReadProperties = std::function<Properties(const Json&)>;

    ApiGeometry geometry;
    std::optional<Properties> properties;

    static ApiFeature fromJson(const Json& json, const ReadProperties& readProperties) {
        // The result is dropped, so the text is not compared with "Feature".
        json::requireStringOrNull(json, "type");
        ApiFeature feature{ApiGeometry::fromJson(json::requireObject(json, "geometry")), {}};
        // A missing member and a null both leave the properties empty, and the reader is not
        // called.
        auto found = json.find("properties");
        if (found != json.end() && !found->is_null()) {
            feature.properties = readProperties(*found);
        }
        return feature;
    }

    bool operator==(const ApiFeature&) const = default;
};

}  // namespace tarnwell
