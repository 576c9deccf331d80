#include "forms_engine_factory.h"

#include "core/config/tile_layer_constants.h"

namespace tarnwell {

namespace {

constexpr int kTrackDistanceFilter = 2;
constexpr int kSecondWholeNumber = 100;

}  // namespace

quillmere::MapSettings formsEngineMapSettings() {
    const TileLayerConstants layer(MapConstants::tileLayer());
    quillmere::MapSettings settings;
    settings.tileType = layer.provider.tileType == MapTileType::raster
                            ? quillmere::MapTileType::raster
                            : quillmere::MapTileType::vector;
    settings.urlTemplate = layer.mapUrl;
    settings.subdomains = layer.subdomains;
    settings.maxZoom = layer.maxZoom;
    settings.userAgentPackageName = layer.userAgentPackageName;
    settings.distanceFilter = kTrackDistanceFilter;
    settings.secondWholeNumber = kSecondWholeNumber;
    return settings;
}

std::shared_ptr<quillmere::FormsEngine> createFormsEngine() {
    return quillmere::FormsEngine::create(quillmere::FormsEngineSettings{formsEngineMapSettings()});
}

}  // namespace tarnwell
