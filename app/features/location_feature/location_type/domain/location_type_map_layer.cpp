/*
 * Derives a map layer, and a user's initial selection of it, from a location type row. Both take
 * id and name from the same helpers, so the selection matches its layer.
 */
#include "location_type_map_layer.h"

namespace tarnwell {

namespace {

QString layerNameOf(const DB_LocationType& type) {
    return type.name.value_or(LocationTypeMapLayer::kUnnamed);
}

}  // namespace

bool LocationTypeMapLayer::isOffered(const DB_LocationType& type) {
    return type.name != kPropertyTypeName;
}

MapLayerModel LocationTypeMapLayer::mapLayerOf(const DB_LocationType& type) {
    // Type 7, for example, becomes layer 10007 and still carries 7 as its type id.
    return {layerIdOf(type.id), layerNameOf(type), kVisibleZoomLevel, type.id, true};
}

std::shared_ptr<const LayerSelectionModel> LocationTypeMapLayer::firstChoiceOf(
    const DB_LocationType& type, std::int64_t userId, std::int64_t erpInstanceId) {
    return std::make_shared<LayerSelectionModel>(
        std::nullopt, layerIdOf(type.id), layerNameOf(type), type.geometryType, type.id, userId,
        erpInstanceId, kVisibleZoomLevel, false, true);
}

}  // namespace tarnwell
