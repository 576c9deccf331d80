/*
 * Reads a collection by passing each element of "features" to ApiFeature::fromJson with the
 * caller's reader. One bad element fails the whole collection, since the exception leaves before
 * anything is returned; an empty list gives an empty collection.
 */
#pragma once

#include <vector>

#include "api_feature.h"
#include "core/error/json_type_error.h"

namespace tarnwell {

// A GeoJSON feature collection, features in the order received.
template <typename Properties>
struct ApiFeaturesCollection {
    std::vector<ApiFeature<Properties>> features;

    static ApiFeaturesCollection fromJson(
        const Json& json, const typename ApiFeature<Properties>::ReadProperties& readProperties) {
        json::requireStringOrNull(json, "type");
        ApiFeaturesCollection collection;
        for (const Json& element : json::requireArray(json, "features")) {
            // Tested before the feature is read, so an element such as 5 or null is reported as a
            // non-object.
            if (!element.is_object()) {
                throw JsonTypeError("A feature of the collection is not an object");
            }
            collection.features.push_back(
                ApiFeature<Properties>::fromJson(element, readProperties));
        }
        return collection;
    }

    bool operator==(const ApiFeaturesCollection&) const = default;
};

}  // namespace tarnwell
