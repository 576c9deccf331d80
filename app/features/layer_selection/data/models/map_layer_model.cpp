/*
 * Builds the catalogue's structs from JSON, the envelope reading its entries one by one.
 */
#include "map_layer_model.h"

#include "core/utils/json_reader.h"

namespace tarnwell {

// The values are positional and must follow the order in which the struct declares its fields.
MapLayerModel MapLayerModel::fromJson(const Json& json) {
    return MapLayerModel{json::requireInteger(json, "id"), json::requireString(json, "layerName"),
                         json::requireNumber(json, "visibleZoomLevel"),
                         json::integerOrNull(json, "locationTypeId"),
                         json::requireBool(json, "isEditable")};
}

LayersApiResponse LayersApiResponse::fromJson(const Json& json) {
    LayersApiResponse response{json::requireString(json, "version"),
                               json::requireInteger(json, "statusCode"),
                               json::requireString(json, "message"),
                               {}};
    // An entry that cannot be read throws out of the loop, so no partly filled response is
    // returned.
    for (const Json& layer : json::requireArray(json, "data")) {
        response.data.push_back(MapLayerModel::fromJson(layer));
    }
    return response;
}

}  // namespace tarnwell
