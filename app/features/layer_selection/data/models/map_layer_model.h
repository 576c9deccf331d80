#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/utils/json.h"

namespace tarnwell {

// One entry of the layer catalogue, as it is written into the layer table of the current ERP
// instance: the built-in layers and the layers of location types.
struct MapLayerModel {
    std::int64_t id = 0;
    QString layerName;
    // The least map zoom at which the layer is drawn.
    double visibleZoomLevel = 0;
    // None for the built-in layers.
    std::optional<std::int64_t> locationTypeId;
    bool isEditable = false;

    // "id" and "visibleZoomLevel" any number ("id" without its fraction), "layerName" a text,
    // "locationTypeId" absent, null or a number, "isEditable" a boolean; anything else, or a value
    // that is not an object, throws JsonTypeError.
    static MapLayerModel fromJson(const Json& json);

    bool operator==(const MapLayerModel&) const = default;
};

// The catalogue in the shape of the server's response envelope; only `data` is used.
struct LayersApiResponse {
    QString version;
    std::int64_t statusCode = 0;
    QString message;
    std::vector<MapLayerModel> data;

    // "version" and "message" texts, "statusCode" a number, "data" a list of objects read by
    // MapLayerModel::fromJson in order; anything else throws JsonTypeError.
    static LayersApiResponse fromJson(const Json& json);
};

}  // namespace tarnwell
