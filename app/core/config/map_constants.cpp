#include "map_constants.h"

#include "core/utils/shared_preferences.h"
#include "tarnwell/app_build_settings.h"

namespace tarnwell {

namespace {

MapTileProvider& currentTileLayer() {
    static MapTileProvider layer = MapConstants::satellite();
    return layer;
}

}  // namespace

MapTileProvider MapConstants::satellite() {
    return {MapTileType::raster, QString::fromUtf8(build_settings::kSatelliteMapName)};
}

MapTileProvider MapConstants::street() {
    return {MapTileType::vector, QString::fromUtf8(build_settings::kStreetMapName)};
}

void MapConstants::initBasemapSelection() {
    SharedPreferences::instance().remove(kSelectedBaseMap);
    currentTileLayer() = satellite();
}

const MapTileProvider& MapConstants::tileLayer() {
    return currentTileLayer();
}

void MapConstants::setTileLayer(MapTileProvider provider) {
    currentTileLayer() = std::move(provider);
}

}  // namespace tarnwell
